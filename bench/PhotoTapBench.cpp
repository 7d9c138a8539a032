// From the photo icon's tap until the photo, its face lined up with the doll, is painted on a 1280 × 720 view: what
// the player waits for. The camera films a 1280 × 720 picture of a face, which fills the 1920 × 1080 background, and
// the tracker has followed the face before the tap; the tap itself searches nothing. One photo per repetition.
#include "FacePhotos.h"
#include "PlayFrames.h"
#include "SecondsSince.h"

#include "platform/Clock.h"
#include "platform/FaceTracker.h"
#include "platform/Nodes.h"
#include "platform/PictureCamera.h"

#include <benchmark/benchmark.h>

namespace velmora::bench {

namespace {

constexpr QSize View { 1280, 720 };
constexpr QSize CameraPicture { 1280, 720 };
// Longer than the tap window, so the next tap counts; long enough for the panel's icons to fly out.
constexpr int BetweenTapsMs = 600;
constexpr int StepMs = 10;
constexpr int FrameMs = 34;
// Frames filmed before each tap: the face is found and the picture has eased onto the doll's eyes.
constexpr int FramesBeforeTap = 30;
constexpr int TrackerWaitMs = 10000;

void BM_PhotoTapToScreen(benchmark::State& state)
{
    FaceTracker tracker(DetectorSearching(GameSearchedLength));
    // The camera runs on a clock of its own: a picture arrives whenever the benchmark moves it on by a frame.
    ManualClock cameraClock;
    PictureCamera camera(cameraClock, CloseFacePhoto(CameraPicture));
    PlayFrames filming(View, &camera, &tracker);
    if (!filming.beginStillPlay()) {
        state.SkipWithError("the default content did not load");
        return;
    }
    PlayForm& play = filming.play();
    const Controls& ui = play.form().controls();
    // Camera mode, then the panel again, with the photo icon.
    const auto pass = [&filming](int ms) { filming.pass(ms, StepMs); };
    if (!play.enterCameraMode(pass)) {
        state.SkipWithError("camera mode did not begin");
        return;
    }
    filming.pass(BetweenTapsMs, StepMs);
    play.tapTools();
    filming.pass(BetweenTapsMs, StepMs);
    // Frames arrive and the tracker follows the face in each before the next comes.
    const auto film = [&] {
        for (int i = 0; i < FramesBeforeTap; ++i) {
            cameraClock.advance(FrameMs);
            tracker.waitUntilIdle(TrackerWaitMs);
            filming.pass(FrameMs, StepMs);
        }
    };
    film();
    if (play.state().CameraMode != CameraModeSwitch::On || !ui.TakePhotoIconRectangle->visible()) {
        state.SkipWithError("camera mode with the photo icon did not begin");
        return;
    }
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        play.tap(*ui.TakePhotoIconRectangle);
        const double taken = SecondsSince(start);
        state.SetIterationTime(taken + filming.paint());
        if (!play.state().FaceFound) {
            state.SkipWithError("no face was found in the photo");
            return;
        }
        // The live picture again, for the next photo.
        filming.pass(BetweenTapsMs, StepMs);
        play.tap(*ui.TakePhotoIconRectangle);
        film();
    }
}

} // namespace

BENCHMARK(BM_PhotoTapToScreen)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace velmora::bench
