/*
 * Drives virtual time through timers and a stopwatch and checks the exact moments at which
 * handlers run. Timers register with the clock given to them, and a handler runs only inside a
 * call that moves that clock, so the tests need no sleeping or threads. Handlers append to local
 * variables, which the test reads after the clock has stopped moving.
 */
#include "platform/Clock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

struct Tick {
    std::string timer;
    std::int64_t at;
    bool operator==(const Tick&) const = default;
};

TEST(ClockTest, TimersOfTenAndThirtyMsInterleaveInTimeOrderWhileTheClockSaysItIsFiring)
{
    ManualClock clock;
    Timer fast(clock, 10);
    Timer slow(clock, 30);
    std::vector<Tick> ticks;
    // The window paints what ticks changed once they are over: the clock says when it is inside them.
    bool firingInEveryTick = true;
    fast.onTimer = [&] {
        ticks.push_back({ "fast", clock.nowMs() });
        firingInEveryTick = firingInEveryTick && clock.isFiring();
    };
    slow.onTimer = [&] { ticks.push_back({ "slow", clock.nowMs() }); };
    fast.setEnabled(true);
    slow.setEnabled(true);

    clock.advance(100);
    EXPECT_TRUE(firingInEveryTick);
    EXPECT_FALSE(clock.isFiring());

    // At a shared moment the fast timer, enabled first, comes first: 30 gives fast then slow. In
    // all, 100 ms hold ten fast ticks and three slow ones.
    std::vector<Tick> expected;
    for (int t = 10; t <= 100; t += 10) {
        expected.push_back({ "fast", t });
        if (t % 30 == 0)
            expected.push_back({ "slow", t });
    }
    EXPECT_EQ(ticks, expected);
    EXPECT_EQ(clock.nowMs(), 100);
}

TEST(ClockTest, TimerEnabledInsideAnotherHandlerCountsFromThatMoment)
{
    ManualClock clock;
    Timer starter(clock, 25);
    Timer late(clock, 10);
    std::vector<std::int64_t> lateTicks;
    starter.onTimer = [&] {
        starter.setEnabled(false);
        late.setEnabled(true);
    };
    late.onTimer = [&] { lateTicks.push_back(clock.nowMs()); };
    starter.setEnabled(true);

    clock.advance(60);

    // The late timer starts at 25, when the starter fires, so its ticks fall at 35, 45 and 55; the
    // next, at 65, lies past the 60 ms advanced.
    EXPECT_EQ(lateTicks, (std::vector<std::int64_t> { 35, 45, 55 }));
}

TEST(ClockTest, DisablingInsideOwnHandlerStopsFurtherTicksAndDeletedTimersAreForgotten)
{
    ManualClock clock;
    int fired = 0;
    auto doomed = std::make_unique<Timer>(clock, 10);
    Timer counter(clock, 10);
    counter.onTimer = [&] {
        if (++fired == 2)
            counter.setEnabled(false);
    };
    counter.setEnabled(true);
    doomed->setEnabled(true);
    doomed.reset();

    clock.advance(100);

    EXPECT_EQ(fired, 2);
    // With one timer disabled and the other destroyed nothing is due, which the clock reports as
    // -1.
    EXPECT_EQ(clock.nextDueMs(), -1);
}

// A clock that exposes the catch-up rule the real clock applies after a stall.
class StalledClock final : public Clock {
public:
    std::int64_t nowMs() const override { return now; }
    void wakeAt(std::int64_t ms)
    {
        // The time is set first because handlers read it through nowMs(). Missed ticks are dropped
        // before firing, so each timer has at most one left to run.
        now = ms;
        skipMissedTicks(now);
        fireDueTimers(now);
    }
    std::int64_t now = 0;
};

TEST(ClockTest, AStalledClockFiresOneLateTickPerTimerAndKeepsThePhase)
{
    StalledClock clock;
    Timer timer(clock, 10);
    int fired = 0;
    timer.onTimer = [&] { ++fired; };
    timer.setEnabled(true);

    clock.wakeAt(95);

    EXPECT_EQ(fired, 1);
    // The ticks from 10 to 90 collapse into one at 95, and the next stays on the grid of tens at
    // 100 instead of moving to 105.
    EXPECT_EQ(clock.nextDueMs(), 100);
}

TEST(ClockTest, StopwatchAccumulatesRunningStretchesOnly)
{
    ManualClock clock;
    Stopwatch watch(clock);
    watch.start();
    clock.advance(40);
    watch.stop();
    clock.advance(100);
    EXPECT_EQ(watch.elapsedMilliseconds(), 40);
    watch.start();
    clock.advance(5);
    EXPECT_EQ(watch.elapsedMilliseconds(), 45);
    // The watch is still running here, so reset() has to stop it as well as clear its 45 ms.
    watch.reset();
    EXPECT_EQ(watch.elapsedMilliseconds(), 0);
    EXPECT_FALSE(watch.isRunning());
}

} // namespace
} // namespace velmora
