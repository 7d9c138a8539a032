// Keeping a picture of the doll on a 1280 × 720 view: from the save icon's tap until the PNG is on the disk, beside
// one PNG encode of the same picture (what the save cannot avoid); and the longest frame the player sees while the
// save runs (the tap's own frame included), beside one blit of the view, by the wall clock, as the player sees it;
// the UI thread's own processor time in that frame (ui_cpu_ms) says how much of it was the game's work rather than
// waiting for a core the saver's thread holds.
#include "KeptPictures.h"
#include "SecondsSince.h"

#include "dressup/OutfitDresser.h"
#include "keep/DollPicture.h"
#include "keep/KeptPictureFiles.h"
#include "keep/OutfitText.h"
#include "keep/PictureSaver.h"

#include <benchmark/benchmark.h>

#include <QDir>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

namespace velmora::bench {

namespace {

constexpr QSize View { 1280, 720 };
constexpr int StepMs = 10;
// The tap-to-file figure looks for the file every millisecond, moving the game clock on as much.
constexpr int FinestStepMs = 1;

// The saved pictures in `folder`; the one being written is not among them until it is renamed into place whole.
qsizetype SavedPictures(const QString& folder)
{
    return QDir(folder).entryList({ QStringLiteral("*.png") }, QDir::Files).size();
}

// Timed until the picture is in the folder; the game clock follows the wall clock meanwhile, so the UI thread idles
// between its ticks as in the game rather than taking a core from the encoder.
void BM_SaveTapToFile(benchmark::State& state)
{
    PlayFrames frames(View);
    const RectangleNode* icon = SaveIconInPlay(frames);
    if (!icon) {
        state.SkipWithError("play with the save icon did not begin");
        return;
    }
    const QString folder = KeptPicturesFolder(frames.play().state().PicturesPath);
    for (auto _ : state) {
        const qsizetype saved = SavedPictures(folder);
        double onDisk = 0;
        const auto start = std::chrono::steady_clock::now();
        SaveThrough(frames, *icon, FinestStepMs, [&] {
            if (onDisk == 0 && SavedPictures(folder) > saved)
                onDisk = SecondsSince(start);
            std::this_thread::sleep_for(std::chrono::milliseconds(FinestStepMs));
        });
        state.SetIterationTime(onDisk);
        frames.pass(BetweenSavesMs, StepMs);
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
    const QImage picture = ComposeDollPicture(TakeDollPictureParts(context));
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
    for (auto _ : state) {
        std::vector<double> cpu;
        std::vector<double> wall;
        const SaveRun run = SaveThrough(frames, *icon, StepMs, [&] {
            const double startCpu = ThreadCpuSeconds();
            wall.push_back(frames.paint());
            cpu.push_back(ThreadCpuSeconds() - startCpu);
        });
        // The tap's own frame shows only once the tap's work is done.
        cpu.front() += run.TapCpuSeconds;
        wall.front() += run.TapSeconds;
        state.SetIterationTime(*std::max_element(wall.begin(), wall.end()));
        state.counters["ui_cpu_ms"] = *std::max_element(cpu.begin(), cpu.end()) * MillisecondsPerSecond;
        frames.pass(BetweenSavesMs, StepMs);
    }
}

} // namespace

BENCHMARK(BM_SaveTapToFile)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeKeptPicture)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongestFrameWhileSaving)->Iterations(5)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace velmora::bench
