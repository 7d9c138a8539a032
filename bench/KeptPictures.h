#pragma once

#include "PlayFrames.h"

#include <functional>

namespace velmora {
class RectangleNode;
} // namespace velmora

namespace velmora::bench {

// Longer than the tap window and the flash, so the next tap on the save icon counts.
inline constexpr int BetweenSavesMs = 600;

// Play with the tool panel open and its save icon at home; null when the content did not load.
const RectangleNode* SaveIconInPlay(PlayFrames& frames);

// How long one save took on the steady clock: the tap itself (and the UI thread's processor time in it), and from the
// tap until the game had taken the result.
struct SaveRun {
    double TapSeconds = 0;
    double TapCpuSeconds = 0;
    double TapToFileSeconds = 0;
};

// Taps the save icon, then moves the game clock on by `stepMs` at a time until the game has taken the save's result
// (the file is on the disk by then), running `afterStep` after the tap and after each step.
SaveRun SaveThrough(PlayFrames& frames, const RectangleNode& icon, int stepMs, const std::function<void()>& afterStep);

} // namespace velmora::bench
