#pragma once

#include "game/IconTable.h"

#include <array>
#include <functional>

namespace velmora {

// What a tap on each icon does, one click per row of the icon table. Each icon's owner registers its click when it
// binds; the press protocol (one binder for every icon) applies the row's tap rule and then calls it.
class IconClicks {
public:
    // Makes `click` what a tap on `icon` does; a second registration replaces the first.
    void Register(RectangleNode* Controls::*icon, std::function<void()> click);
    // Runs the click registered for the table row `row`; nothing when none is.
    void Click(std::size_t row) const;

private:
    std::array<std::function<void()>, IconCount> m_clicks;
};

} // namespace velmora
