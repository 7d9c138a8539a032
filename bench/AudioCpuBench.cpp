// What playing music costs: the processor time the sound path takes while the music plays, as a share of one core.
#include "AudioRig.h"
#include "ProcessUsage.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace velmora::bench {

namespace {

// Long enough that the 10 ms heartbeat and the operating system's time accounting average out.
constexpr int MeasureMs = 10'000;
// The music has started and every page is in before the measured stretch.
constexpr int SettleMs = 500;

void BM_AudioCpu(benchmark::State& state, OutputKind kind)
{
    AudioRig rig;
    if (const AudioResult started = rig.start(kind); !started.ok()) {
        state.SkipWithError(started.reason.toUtf8().constData());
        return;
    }
    RunEventLoopFor(SettleMs);
    for (auto _ : state) {
        const auto wallBefore = std::chrono::steady_clock::now();
        const double cpuBefore = ProcessCpuSeconds();
        RunEventLoopFor(MeasureMs);
        const double cpu = ProcessCpuSeconds() - cpuBefore;
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
        state.SetIterationTime(wall);
        state.counters["cpu_percent"] = 100 * cpu / wall;
    }
}

} // namespace

BENCHMARK_CAPTURE(BM_AudioCpu, null_output, OutputKind::Null)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_AudioCpu, sound_card, OutputKind::SoundCard)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kSecond);

} // namespace velmora::bench
