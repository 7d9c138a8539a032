// Keeping the doll as a picture on a 1280 × 720 view: from the save icon's tap until the PNG is on the disk, beside
// one PNG encode of the same picture (what the save cannot avoid); and the longest frame the player sees while the
// save runs (the tap's own frame, which composes the picture, included), beside one blit of the view.
#include "PlayFrames.h"
#include "SecondsSince.h"

#include "dressup/OutfitDresser.h"
#include "keep/DollPicture.h"
#include "keep/KeepDesign.h"
#include "keep/OutfitText.h"
#include "keep/PictureSaver.h"
#include "platform/Nodes.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace velmora::bench {

namespace {

constexpr QSize View { 1280, 720 };
// Longer than the tap window and the flash, so the next tap counts.
constexpr int BetweenTapsMs = 600;
constexpr int StepMs = 10;

// Play with the tool panel open and its save icon at home; null when the content did not load.
const RectangleNode* SaveIconInPlay(PlayFrames& frames)
{
    if (!frames.beginStillPlay())
        return nullptr;
    frames.play().tapTools();
    frames.pass(BetweenTapsMs, StepMs);
    const RectangleNode* icon = frames.play().form().controls().SavePictureIconRectangle;
    return icon->visible() ? icon : nullptr;
}

void BM_SaveTapToFile(benchmark::State& state)
{
    PlayFrames frames(View);
    const RectangleNode* icon = SaveIconInPlay(frames);
    if (!icon) {
        state.SkipWithError("play with the save icon did not begin");
        return;
    }
    PictureSaver& saver = frames.play().form().pictureSaver();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        frames.play().tap(*icon);
        // The game's timer takes the result on its next tick; here the clock is moved on until it has.
        while (saver.busy()) {
            frames.clock().advance(1);
            std::this_thread::yield();
        }
        state.SetIterationTime(SecondsSince(start));
        frames.pass(BetweenTapsMs, StepMs);
    }
}

void BM_EncodeKeptPicture(benchmark::State& state)
{
    PlayFrames frames(View);
    if (!SaveIconInPlay(frames)) {
        state.SkipWithError("play with the save icon did not begin");
        return;
    }
    const GameContext& context = frames.play().form().context();
    const QImage picture = ComposeDollPicture(context);
    const QString outfit = OutfitText(WornOutfit(context));
    for (auto _ : state)
        benchmark::DoNotOptimize(EncodeKeptPicture(picture, outfit));
}

void BM_LongestFrameWhileSaving(benchmark::State& state)
{
    PlayFrames frames(View);
    const RectangleNode* icon = SaveIconInPlay(frames);
    if (!icon) {
        state.SkipWithError("play with the save icon did not begin");
        return;
    }
    PictureSaver& saver = frames.play().form().pictureSaver();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        frames.play().tap(*icon);
        double longest = SecondsSince(start) + frames.paint();
        while (saver.busy()) {
            frames.clock().advance(StepMs);
            longest = std::max(longest, frames.paint());
        }
        state.SetIterationTime(longest);
        frames.pass(BetweenTapsMs, StepMs);
    }
}

} // namespace

BENCHMARK(BM_SaveTapToFile)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeKeptPicture)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongestFrameWhileSaving)->Iterations(5)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace velmora::bench
