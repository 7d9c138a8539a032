/*
 * Checks the icon table's load ranks during compilation and derives arrays from the table:
 * rectangles and flights in row order, row pointers in load order.
 */
#include "game/IconTable.h"

#include <algorithm>

namespace velmora {

namespace {

// Every rank of the start-up load belongs to exactly one icon.
consteval bool LoadRanksArePermutation()
{
    std::array<bool, IconCount> seen {};
    for (const IconEntry& entry : IconTable) {
        // The range is tested first, so seen is never indexed outside its bounds. With as many
        // entries as ranks and no repeats, no rank can be left out.
        if (entry.LoadRank < 0 || entry.LoadRank >= static_cast<int>(IconCount) || seen[entry.LoadRank])
            return false;
        seen[entry.LoadRank] = true;
    }
    return true;
}
static_assert(LoadRanksArePermutation());

} // namespace

std::array<RectangleNode*, IconCount> IconRectangles(const Controls& ui)
{
    std::array<RectangleNode*, IconCount> icons {};
    std::ranges::transform(IconTable, icons.begin(), [&ui](const IconEntry& entry) { return ui.*entry.Icon; });
    return icons;
}

std::array<PathAnimation*, IconCount> IconFlights(const Controls& ui)
{
    std::array<PathAnimation*, IconCount> flights {};
    std::ranges::transform(IconTable, flights.begin(), [&ui](const IconEntry& entry) { return ui.*entry.Flight; });
    return flights;
}

std::array<const IconEntry*, IconCount> IconsInLoadOrder()
{
    // The rank check leaves no pointer null: rank 0 leads to row 7, the about icon.
    std::array<const IconEntry*, IconCount> rows {};
    for (const IconEntry& entry : IconTable)
        rows.at(static_cast<std::size_t>(entry.LoadRank)) = &entry;
    return rows;
}

} // namespace velmora
