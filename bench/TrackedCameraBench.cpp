// Camera mode with live face tracking through the game's own path, on the real clock, at a 1280 × 720 view: the
// camera films a 1280 × 720 moving face at 30 frames a second, the tracker follows it on its own thread, and at each
// frame the game lines the picture up with the doll and the screen is painted. Two figures come from one film:
// - the longest UI frame: from the moment a frame is due until its paint is done (the game's timers, the picture
//   drawn in and aligned, the paint), held against one smooth scale of the picture (CameraFrameBench's limit). It is
//   counted in the user-interface thread's own processor time, since on a shared machine the longest of many frames
//   on the wall clock is the longest the scheduler kept the thread waiting; the wall clock's is the counter
//   longest_wall_ms;
// - the median time from a frame's arrival until the end of the first paint whose alignment uses its eyes.
#include "FacePhotos.h"
#include "PlayFrames.h"
#include "SecondsSince.h"

#include "platform/Clock.h"
#include "platform/FaceTracker.h"
#include "platform/PictureCamera.h"

#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

namespace velmora::bench {

namespace {

constexpr QSize View { 1280, 720 };
constexpr QSize Filmed { 1280, 720 };
// The picture camera's own interval at 30 frames a second.
constexpr int CameraFrameMs = 33;
constexpr int StepMs = 10;
// Frames filmed before the measuring: the face is found and the picture has eased onto the doll's eyes.
constexpr int SettleFrames = 45;
constexpr int MeasuredFrames = 90;

struct TrackedFilm {
    double longestFrameSeconds = 0;
    double longestWallSeconds = 0;
    std::vector<double> latenciesMs;
};

// Films the moving face in camera mode in real time; false when camera mode did not begin.
bool FilmTrackedFace(TrackedFilm& measured)
{
    FaceTracker tracker(DetectorSearching(GameSearchedLength));
    // The camera runs on a clock of its own: a picture arrives whenever the film moves it on by a frame.
    ManualClock cameraClock;
    std::vector<CameraPictureFrame> film;
    for (QImage& frame : MovingFace(Filmed))
        film.push_back({ std::move(frame), CameraFrameMs });
    PictureCamera camera(cameraClock, std::move(film));
    PlayFrames filming(View, &camera, &tracker);
    if (!filming.beginStillPlay()
        || !filming.play().enterCameraMode([&filming](int ms) { filming.pass(ms, StepMs); }))
        return false;
    ManualClock& gameClock = filming.clock();
    const auto start = std::chrono::steady_clock::now();
    const std::int64_t startMs = gameClock.nowMs();
    // The game's clock in step with the real one, so that a frame's arrival and a paint's end are on one clock.
    const auto realMs = [&] { return double(startMs) + SecondsSince(start) * MillisecondsPerSecond; };
    std::int64_t shownArrivalMs = tracker.takenArrivalMs();
    for (int i = 0; i < SettleFrames + MeasuredFrames; ++i) {
        std::this_thread::sleep_until(start + std::chrono::milliseconds(i * CameraFrameMs));
        const auto due = std::chrono::steady_clock::now();
        const double dueCpu = ThreadCpuSeconds();
        gameClock.advance(std::max<std::int64_t>(0, std::int64_t(realMs()) - gameClock.nowMs()));
        cameraClock.advance(CameraFrameMs);
        filming.paint();
        const double frameSeconds = ThreadCpuSeconds() - dueCpu;
        const double wallSeconds = SecondsSince(due);
        const double paintedMs = realMs();
        // Eyes of a frame not shown before: this paint is the first to line the picture up by them.
        const bool freshEyes = tracker.takenArrivalMs() != shownArrivalMs;
        shownArrivalMs = tracker.takenArrivalMs();
        if (i < SettleFrames)
            continue;
        measured.longestFrameSeconds = std::max(measured.longestFrameSeconds, frameSeconds);
        measured.longestWallSeconds = std::max(measured.longestWallSeconds, wallSeconds);
        if (freshEyes && filming.play().state().LiveAligned)
            measured.latenciesMs.push_back(paintedMs - double(shownArrivalMs));
    }
    return true;
}

double Median(std::vector<double> values)
{
    std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(values.size() / 2), values.end());
    return values[values.size() / 2];
}

void BM_TrackedCameraMode(benchmark::State& state)
{
    for (auto _ : state) {
        TrackedFilm measured;
        if (!FilmTrackedFace(measured)) {
            state.SkipWithError("camera mode did not begin");
            return;
        }
        if (measured.latenciesMs.empty()) {
            state.SkipWithError("no face was followed");
            return;
        }
        state.SetIterationTime(measured.longestFrameSeconds);
        state.counters["latency_ms"] = Median(measured.latenciesMs);
        state.counters["longest_wall_ms"] = measured.longestWallSeconds * MillisecondsPerSecond;
        state.counters["aligned_frames"] = double(measured.latenciesMs.size());
    }
}

} // namespace

BENCHMARK(BM_TrackedCameraMode)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace velmora::bench
