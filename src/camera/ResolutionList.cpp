/*
 * Turns the camera's settings into a list of distinct frame sizes with labels, and maps between
 * that list and a bar that runs the other way. The list is filled in place: LastIndex marks the
 * end of the used part, and both the search for a known size and the labels stop there.
 */
#include "camera/ResolutionList.h"

#include "layout/Rounding.h"

#include <QCoreApplication>

#include <algorithm>

namespace velmora {

namespace {

// Taller sizes cost more than the background can show.
constexpr int TallestListedHeight = 1080;

bool SameSize(const CaptureSetting& a, const CaptureSetting& b)
{
    return a.Width == b.Width && a.Height == b.Height;
}

} // namespace

ResolutionList BuildResolutionEntries(const std::vector<CaptureSetting>& available)
{
    ResolutionList list;
    list.Entries.assign(available.size(), CaptureSetting {});
    if (available.empty())
        return list;
    list.Entries[0] = available.front();
    for (const CaptureSetting& setting : available) {
        if (setting.Height > TallestListedHeight)
            continue;
        const auto inUse = list.Entries.begin() + list.LastIndex + 1;
        const auto listed = std::find_if(
            list.Entries.begin(), inUse, [&](const CaptureSetting& entry) { return SameSize(entry, setting); });
        if (listed == inUse) {
            // This stays within the list: the first setting adds no entry, and each later one adds
            // at most one.
            list.Entries[static_cast<std::size_t>(++list.LastIndex)] = setting;
            continue;
        }
        // Only a size met again (the first setting meets itself) can become the default.
        if (SameSize(setting, StartDefaultCaptureSetting) && setting.FrameRate > list.Default.FrameRate)
            list.Default = setting;
        if (listed->FrameRate < setting.FrameRate)
            *listed = setting;
    }
    for (int i = 0; i <= list.LastIndex; ++i)
        list.Labels.append(ResolutionLabel(list.Entries[static_cast<std::size_t>(i)]));
    return list;
}

QString ResolutionLabel(const CaptureSetting& setting)
{
    return QCoreApplication::translate("Settings", "Camera width = %1, height = %2")
        .arg(setting.Width)
        .arg(setting.Height);
}

int ResolutionEntryIndex(double barValue, int lastIndex)
{
    // With lastIndex 3, bar value 3 gives entry 0 and bar value 0 gives entry 3.
    const int index = lastIndex - static_cast<int>(layout::Round(barValue));
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    return std::clamp(index, 0, std::max(lastIndex, 0));
}

double ResolutionBarValue(int index, int lastIndex)
{
    return std::max(lastIndex - index, 0);
}

} // namespace velmora
