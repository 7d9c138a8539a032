/*
 * Keeps a handler slot per icon table row in each of three arrays: clicks, press listeners and
 * after-tap listeners. Registration turns an icon's member pointer into its row number, and the
 * running side passes that same row number, so both depend on the order of the table.
 */
#include "game/IconClicks.h"

#include <algorithm>
#include <cassert>

namespace velmora {

void IconClicks::Set(Handlers& handlers, RectangleNode* Controls::*icon, std::function<void()> handler)
{
    const auto row = std::ranges::find(IconTable, icon, &IconEntry::Icon);
    // Only icons of the table have a binder that would ever call the handler.
    assert(row != IconTable.end());
    handlers[static_cast<std::size_t>(row - IconTable.begin())] = std::move(handler);
}

void IconClicks::Run(const Handlers& handlers, std::size_t row)
{
    // Calling an empty std::function throws, so a row without a handler, like one out of range, is
    // passed over.
    if (row < handlers.size() && handlers[row])
        handlers[row]();
}

void IconClicks::Register(RectangleNode* Controls::*icon, std::function<void()> click)
{
    Set(m_clicks, icon, std::move(click));
}

void IconClicks::RegisterPress(RectangleNode* Controls::*icon, std::function<void()> pressed)
{
    Set(m_presses, icon, std::move(pressed));
}

void IconClicks::RegisterAfterTap(RectangleNode* Controls::*icon, std::function<void()> after)
{
    Set(m_afterTaps, icon, std::move(after));
}

void IconClicks::Click(std::size_t row) const
{
    Run(m_clicks, row);
}

void IconClicks::Pressed(std::size_t row) const
{
    Run(m_presses, row);
}

void IconClicks::AfterTap(std::size_t row) const
{
    Run(m_afterTaps, row);
}

} // namespace velmora
