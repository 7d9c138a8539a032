#pragma once

#include "game/IconTable.h"

#include <array>
#include <functional>

namespace velmora {

// What a tap on each icon does, one click per row of the icon table. Each icon's owner registers its click when it
// binds; the press protocol (one binder for every icon) applies the row's tap rule and then calls it. A feature above
// the owner may also listen to the icon's press and to the end of its taps, without taking the click over.
class IconClicks {
public:
    // Makes `click` what a tap on `icon` does; a second registration replaces the first.
    void Register(RectangleNode* Controls::*icon, std::function<void()> click);
    // Makes `pressed` run whenever the press protocol takes a press on `icon` (the grown-up gate's hold starts so).
    void RegisterPress(RectangleNode* Controls::*icon, std::function<void()> pressed);
    // Makes `after` run after every tap on `icon` that reached its binder, whether or not the row's rule let the click
    // run (the grown-up gate puts the about icon back at its door so).
    void RegisterAfterTap(RectangleNode* Controls::*icon, std::function<void()> after);

    // Runs what is registered for the table row `row`: its click, its press listener, its after-tap listener;
    // nothing when none is.
    void Click(std::size_t row) const;
    void Pressed(std::size_t row) const;
    void AfterTap(std::size_t row) const;

private:
    using Handlers = std::array<std::function<void()>, IconCount>;
    static void Set(Handlers& handlers, RectangleNode* Controls::*icon, std::function<void()> handler);
    static void Run(const Handlers& handlers, std::size_t row);

    Handlers m_clicks;
    Handlers m_presses;
    Handlers m_afterTaps;
};

} // namespace velmora
