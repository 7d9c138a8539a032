#include "game/IconClicks.h"

#include <algorithm>
#include <cassert>

namespace velmora {

void IconClicks::Register(RectangleNode* Controls::*icon, std::function<void()> click)
{
    const auto row = std::ranges::find(IconTable, icon, &IconEntry::Icon);
    // Only icons of the table have a binder that would ever call the click.
    assert(row != IconTable.end());
    m_clicks[static_cast<std::size_t>(row - IconTable.begin())] = std::move(click);
}

void IconClicks::Click(std::size_t row) const
{
    if (row < m_clicks.size() && m_clicks[row])
        m_clicks[row]();
}

} // namespace velmora
