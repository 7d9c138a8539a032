#pragma once

#include "game/state/CameraState.h"
#include "platform/CameraDevice.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace velmora {

// The resolutions offered on the settings overlay's bar, built from what the camera reports.
struct ResolutionList {
    // As long as the camera's list; entries 0 … LastIndex are in use, the rest stay zero.
    std::vector<CaptureSetting> Entries;
    int LastIndex = 0;
    // 640 × 480 at frame rate 0, unless a 640 × 480 setting repeats a listed size (or comes first) at a higher rate.
    CaptureSetting Default = StartDefaultCaptureSetting;
    // One label per entry in use.
    QStringList Labels;
};

// Each frame size once, in the order sizes first appear, at the highest frame rate offered for it; sizes taller than
// 1080 pixels are left out, except the camera's first setting, which is always entry 0.
ResolutionList BuildResolutionEntries(const std::vector<CaptureSetting>& available);

// "Camera width = W, height = H".
QString ResolutionLabel(const CaptureSetting& setting);

// The entry a bar value stands for: the right end (the largest value) is entry 0; clamped to 0 … lastIndex.
int ResolutionEntryIndex(double barValue, int lastIndex);

// The bar value that stands for entry `index` (never below 0).
double ResolutionBarValue(int index, int lastIndex);

} // namespace velmora
