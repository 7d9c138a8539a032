// The processor time the game takes while nothing happens in play: the program's own window, clock and sound output
// on the offscreen platform, the start picture tapped, the help ended, then ten seconds of stillness in which only the
// audio heartbeat ticks. Prints an "idle_play_cpu_percent" line (share of one core) for the benchmark table.
// With --camera-mode the game films a 1280 × 720 picture of a face at 30 frames a second in camera mode instead, as
// with `velmora --camera-picture`, and the line is "camera_mode_cpu_percent"; with --camera-mode --tracking it
// follows the face too, as the game does (its tracker on a thread of its own), and the line is
// "camera_mode_tracking_cpu_percent". Both film the same face, so the two lines differ by the tracking alone.
#include "EventLoop.h"
#include "FacePhotos.h"
#include "Offscreen.h"
#include "PlayForm.h"
#include "ProcessUsage.h"
#include "SecondsSince.h"

#include "app/FormDesign.h"
#include "app/SystemMemoryQuery.h"
#include "platform/FaceTracker.h"
#include "platform/PictureCamera.h"
#include "shell/GameWindow.h"
#include "shell/LargeAllocations.h"
#include "shell/QtAudioSinkOutput.h"
#include "shell/QtScreenService.h"
#include "shell/RealClock.h"
#include "shell/WidgetFormWindow.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string_view>

namespace {

// The start's kiss and lips are over, the help's hand is gone and the repaints they asked for are done.
constexpr int SettleMs = 2'000;
// Long enough that the 10 ms heartbeat and the operating system's time accounting average out.
constexpr int MeasureMs = 10'000;
constexpr QSize FilmedPicture { 1280, 720 };

} // namespace

int main(int argc, char** argv)
{
    using namespace velmora;
    using namespace velmora::bench;
    PreferOffscreenPlatform();
    ReturnLargeBlocksToTheSystem();
    QApplication app(argc, argv);
    const auto given = [argc, argv](std::string_view option) {
        return std::find(argv + 1, argv + argc, option) != argv + argc;
    };
    const bool cameraMode = given("--camera-mode");
    const bool tracking = cameraMode && given("--tracking");
    // Wired as the program wires them: the form first, the sound output after its players, the window last.
    RealClock clock;
    SystemMemoryQuery memory;
    QtScreenService screen;
    WidgetFormWindow formWindow(FormDesignClientSize);
    std::unique_ptr<PictureCamera> camera;
    if (cameraMode)
        camera = std::make_unique<PictureCamera>(clock, CloseFacePhoto(FilmedPicture));
    // The detector's models are loaded before the tracker begins, so that loading them is not measured.
    std::unique_ptr<FaceTracker> faces;
    if (tracking)
        faces = std::make_unique<FaceTracker>(DetectorSearching(GameSearchedLength));
    Devices devices { &memory, &screen, DeviceClass::Desktop, &formWindow, camera.get() };
    devices.FaceTracking = faces.get();
    PlayForm play(clock, devices);
    const auto sound = StartAudioOutput(play.form().audioPlayers().Mixer, clock);
    GameWindow window(play.scene(), clock);
    formWindow.attach(&window);
    window.setHost(&play.form());
    window.placeCentred(FormDesignClientSize);
    window.show();
    if (!play.beginPlay()) {
        std::fputs("the default content did not load\n", stderr);
        return 1;
    }
    if (cameraMode && !play.enterCameraMode([](int ms) { RunEventLoopFor(ms); })) {
        std::fputs("camera mode did not begin\n", stderr);
        return 1;
    }
    RunEventLoopFor(SettleMs);
    const auto wallBefore = std::chrono::steady_clock::now();
    const double cpuBefore = ProcessCpuSeconds();
    RunEventLoopFor(MeasureMs);
    const double cpu = ProcessCpuSeconds() - cpuBefore;
    const char* figure = tracking ? "camera_mode_tracking_cpu_percent"
        : cameraMode              ? "camera_mode_cpu_percent"
                                  : "idle_play_cpu_percent";
    std::printf("%s %.3f\n", figure, 100 * cpu / SecondsSince(wallBefore));
    return 0;
}
