#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace velmora {

class Timer;

// The one source of time for timers, stopwatches and animations. Time is whole milliseconds since the clock began.
class Clock {
public:
    virtual ~Clock();

    // Milliseconds since the clock began; never goes backwards.
    virtual std::int64_t nowMs() const = 0;

    // Fires, in time order, every tick due at or before `untilMs`; a timer enabled during a tick counts from then.
    void fireDueTimers(std::int64_t untilMs);

    // The earliest time a registered, enabled timer is due, or -1 when none is.
    std::int64_t nextDueMs() const;

    // True while `fireDueTimers` runs the due ticks.
    bool isFiring() const { return m_firing; }

protected:
    // Called when a timer is enabled, disabled or retimed, so a real clock can reschedule its wake-up.
    virtual void scheduleChanged() {}
    // The time ticks see while `fireDueTimers` runs; a manual clock steps its own time through it.
    virtual void setTickTime(std::int64_t) {}
    // Lets every timer that fell more than one interval behind `nowMs` skip the ticks it missed, keeping its phase,
    // as a desktop timer does after a stall: a real clock fires one late tick, not a burst.
    void skipMissedTicks(std::int64_t nowMs);

private:
    friend class Timer;
    void add(Timer* timer);
    void remove(Timer* timer);
    void changed();

    std::vector<Timer*> m_timers;
    bool m_firing = false;
};

// A clock that only moves when told to: tests play minutes of game time in microseconds, exactly and repeatably.
class ManualClock final : public Clock {
public:
    std::int64_t nowMs() const override { return m_now; }

    // Moves time forward by `ms`, firing every timer tick that falls due on the way, in time order.
    void advance(std::int64_t ms);

protected:
    void setTickTime(std::int64_t ms) override { m_now = ms; }

private:
    std::int64_t m_now = 0;
};

// A repeating timer on a clock; it starts counting when enabled and fires every Interval milliseconds.
class Timer {
public:
    explicit Timer(Clock& clock, int intervalMs = 1000);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    int interval() const { return m_interval; }
    // Changes the interval; an enabled timer restarts its count from now.
    void setInterval(int ms);
    bool enabled() const { return m_enabled; }
    // Enabling starts the count from now; disabling drops any pending tick.
    void setEnabled(bool on);

    std::function<void()> onTimer;

    Clock& clock() const { return m_clock; }

private:
    friend class Clock;
    Clock& m_clock;
    int m_interval;
    bool m_enabled = false;
    std::int64_t m_due = 0;
    std::uint64_t m_order = 0;
};

// Measures elapsed time on a clock, like a stopwatch: Reset clears, Start and Stop accumulate.
class Stopwatch {
public:
    explicit Stopwatch(const Clock& clock) : m_clock(&clock) {}

    void reset();
    void start();
    // Measures afresh from now: reset, then start.
    void restart();
    void stop();
    bool isRunning() const { return m_running; }
    // Whole milliseconds measured so far, including the running stretch.
    std::int64_t elapsedMilliseconds() const;

private:
    const Clock* m_clock;
    std::int64_t m_accumulated = 0;
    std::int64_t m_startedAt = 0;
    bool m_running = false;
};

} // namespace velmora
