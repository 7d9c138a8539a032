// The floor under the idle figures that is not the game's: an empty window of the form's size whose only work is a
// timer that does nothing, at the interval of the game's audio heartbeat (10 ms) and of the start picture's pulse
// (30 ms). Prints "toolkit_idle_10ms_cpu_percent" and "toolkit_idle_30ms_cpu_percent" lines for the benchmark table.
#include "EmptyWindowProcess.h"
#include "EventLoop.h"
#include "ProcessUsage.h"
#include "SecondsSince.h"

#include "app/FormDesign.h"

#include <QTimer>

#include <chrono>
#include <cstdio>

namespace {

// As the game's idle figures: time for the window to settle, then ten seconds measured.
constexpr int SettleMs = 2'000;
constexpr int MeasureMs = 10'000;
constexpr int TimerIntervalsMs[] = { 10, 30 };

} // namespace

int main(int argc, char** argv)
{
    using namespace velmora::bench;
    EmptyWindowProcess process(argc, argv, velmora::FormDesignClientSize);
    for (const int intervalMs : TimerIntervalsMs) {
        // Precise, as the game's clock wakes.
        QTimer tick;
        tick.setTimerType(Qt::PreciseTimer);
        QObject::connect(&tick, &QTimer::timeout, [] {});
        tick.start(intervalMs);
        RunEventLoopFor(SettleMs);
        const auto wallBefore = std::chrono::steady_clock::now();
        const double cpuBefore = ProcessCpuSeconds();
        RunEventLoopFor(MeasureMs);
        const double cpu = ProcessCpuSeconds() - cpuBefore;
        std::printf("toolkit_idle_%dms_cpu_percent %.3f\n", intervalMs, 100 * cpu / SecondsSince(wallBefore));
    }
    return 0;
}
