// How long a requested sound effect takes to reach the output: the wait for the next heartbeat tick, plus, with a
// sound card, the wait for the next top-up of its buffer.
#include "AudioRig.h"

#include "app/FormDesign.h"

#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <random>

namespace velmora::bench {

namespace {

using Moment = std::chrono::steady_clock::time_point;

// A request that has not reached the output by then counts as lost.
constexpr int GiveUpMs = 1000;
// How often the sound card's player position is looked at, once the heartbeat has started the segment.
constexpr int PositionPollMs = 1;
// Requests before the timed ones, so that the first timed one finds everything paged in.
constexpr int WarmUpRequests = 3;
// The same request times, run after run.
constexpr std::mt19937::result_type PhaseSeed = 20240601;

// Requests `ClickEffect` and runs the event loop until its first sample is in the output. With the null output that
// is the tick that starts the segment: from then on the output renders it at the pace of the clock. A sound card
// has it once its player has moved past the segment's start, which only a top-up of the device buffer does.
std::optional<Moment> RequestAndWait(AudioRig& rig, OutputKind kind)
{
    std::optional<Moment> reached;
    QEventLoop loop;
    QTimer poll;
    poll.setTimerType(Qt::PreciseTimer);
    MediaPlayer& effects = rig.players().SoundEffectsMediaPlayer;
    MediaTime segmentStart = 0;
    const auto arrive = [&] {
        reached = std::chrono::steady_clock::now();
        loop.quit();
    };
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (effects.currentTime() != segmentStart)
            arrive();
    });
    rig.setAfterHeartbeat([&] {
        if (reached || poll.isActive() || rig.state().PendingEffect >= 0)
            return;
        if (kind == OutputKind::Null) {
            arrive();
            return;
        }
        segmentStart = effects.currentTime();
        poll.start(PositionPollMs);
    });
    QTimer::singleShot(GiveUpMs, &loop, &QEventLoop::quit);
    rig.context().RequestEffect(ClickEffect);
    loop.exec();
    rig.setAfterHeartbeat({});
    return reached;
}

void BM_EffectLatency(benchmark::State& state, OutputKind kind)
{
    AudioRig rig;
    if (const AudioResult started = rig.start(kind); !started.ok()) {
        state.SkipWithError(started.reason.toUtf8().constData());
        return;
    }
    // Requests land anywhere in the heartbeat's period, as taps do.
    std::mt19937 random(PhaseSeed);
    std::uniform_int_distribution<int> phaseMs(0, BackgroundMusicTimerDesignMs - 1);
    for (int i = 0; i < WarmUpRequests; ++i)
        RequestAndWait(rig, kind);

    double worstSeconds = 0;
    for (auto _ : state) {
        RunEventLoopFor(phaseMs(random));
        const Moment requested = std::chrono::steady_clock::now();
        const std::optional<Moment> reached = RequestAndWait(rig, kind);
        if (!reached) {
            state.SkipWithError("the effect never reached the output");
            break;
        }
        const double seconds = std::chrono::duration<double>(*reached - requested).count();
        state.SetIterationTime(seconds);
        worstSeconds = std::max(worstSeconds, seconds);
    }
    state.counters["worst_ms"] = worstSeconds * 1000;
}

// Each repetition is a few dozen requests: long enough to meet every phase of the heartbeat, short enough to repeat.
constexpr int RequestsPerRepetition = 40;

} // namespace

BENCHMARK_CAPTURE(BM_EffectLatency, null_output, OutputKind::Null)
    ->UseManualTime()
    ->Iterations(RequestsPerRepetition)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EffectLatency, sound_card, OutputKind::SoundCard)
    ->UseManualTime()
    ->Iterations(RequestsPerRepetition)
    ->Unit(benchmark::kMillisecond);

} // namespace velmora::bench
