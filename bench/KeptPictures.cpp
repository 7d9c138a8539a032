/*
 * Opens the tool panel of a game in still play to reach the save icon, then taps it and times the
 * save, stepping the game clock until the saver is no longer busy.
 */
#include "KeptPictures.h"

#include "SecondsSince.h"

#include "keep/PictureSaver.h"
#include "platform/Nodes.h"

#include <chrono>

namespace velmora::bench {

namespace {

constexpr int SettleStepMs = 10;

} // namespace

const RectangleNode* SaveIconInPlay(PlayFrames& frames)
{
    if (!frames.beginStillPlay())
        return nullptr;
    frames.play().tapTools();
    frames.pass(BetweenSavesMs, SettleStepMs);
    const RectangleNode* icon = frames.play().form().controls().SavePictureIconRectangle;
    return icon->visible() ? icon : nullptr;
}

SaveRun SaveThrough(PlayFrames& frames, const RectangleNode& icon, int stepMs, const std::function<void()>& afterStep)
{
    const PictureSaver& saver = frames.play().form().pictureSaver();
    SaveRun run;
    const auto start = std::chrono::steady_clock::now();
    const double startCpu = ThreadCpuSeconds();
    frames.play().tap(icon);
    run.TapSeconds = SecondsSince(start);
    run.TapCpuSeconds = ThreadCpuSeconds() - startCpu;
    afterStep();
    // Only the clock moves here, without the repaints of pass(), so painting is left to afterStep,
    // whose time counts in TapToFileSeconds but not in the two tap figures.
    while (saver.busy()) {
        frames.clock().advance(stepMs);
        afterStep();
    }
    run.TapToFileSeconds = SecondsSince(start);
    return run;
}

} // namespace velmora::bench
