// The processor time the game takes while nothing happens in play: the program's own window, clock and sound output
// on the offscreen platform, the start picture tapped, the help ended, then ten seconds of stillness in which only the
// audio heartbeat ticks. Prints an "idle_play_cpu_percent" line (share of one core) for the benchmark table.
#include "EventLoop.h"
#include "Offscreen.h"
#include "PlayForm.h"
#include "ProcessUsage.h"
#include "SecondsSince.h"

#include "app/FormDesign.h"
#include "app/SystemMemoryQuery.h"
#include "shell/GameWindow.h"
#include "shell/LargeAllocations.h"
#include "shell/QtAudioSinkOutput.h"
#include "shell/QtScreenService.h"
#include "shell/RealClock.h"
#include "shell/WidgetFormWindow.h"

#include <QApplication>

#include <cstdio>

namespace {

// The start's kiss and lips are over, the help's hand is gone and the repaints they asked for are done.
constexpr int SettleMs = 2'000;
// Long enough that the 10 ms heartbeat and the operating system's time accounting average out.
constexpr int MeasureMs = 10'000;

} // namespace

int main(int argc, char** argv)
{
    using namespace velmora;
    using namespace velmora::bench;
    PreferOffscreenPlatform();
    ReturnLargeBlocksToTheSystem();
    QApplication app(argc, argv);
    // Wired as the program wires them: the form first, the sound output after its players, the window last.
    RealClock clock;
    SystemMemoryQuery memory;
    QtScreenService screen;
    WidgetFormWindow formWindow(FormDesignClientSize);
    PlayForm play(clock, Devices { &memory, &screen, DeviceClass::Desktop, &formWindow });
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
    RunEventLoopFor(SettleMs);
    const auto wallBefore = std::chrono::steady_clock::now();
    const double cpuBefore = ProcessCpuSeconds();
    RunEventLoopFor(MeasureMs);
    const double cpu = ProcessCpuSeconds() - cpuBefore;
    std::printf("idle_play_cpu_percent %.3f\n", 100 * cpu / SecondsSince(wallBefore));
    return 0;
}
