/*
 * Keeps timers on a shared timeline and fires their ticks in order of due time. Timers register
 * with their clock for as long as they live and hold their own next due time, which the clock
 * reads and moves on. Changes made while ticks are firing are not announced one by one; a single
 * announcement follows when the outermost firing ends. Stopwatches only read the clock and are not
 * registered.
 */
#include "platform/Clock.h"

#include <algorithm>
#include <limits>

namespace velmora {

namespace {
std::uint64_t nextTimerOrder()
{
    static std::uint64_t counter = 0;
    return ++counter;
}
} // namespace

Clock::~Clock()
{
    for (Timer* timer : m_timers)
        timer->m_enabled = false;
}

void Clock::add(Timer* timer) { m_timers.push_back(timer); }

void Clock::remove(Timer* timer)
{
    std::erase(m_timers, timer);
    changed();
}

void Clock::changed()
{
    // Held back while firing, because due times are still moving; fireDueTimers announces once at
    // its end.
    if (!m_firing)
        scheduleChanged();
}

std::int64_t Clock::nextDueMs() const
{
    std::int64_t best = -1;
    for (const Timer* timer : m_timers)
        if (timer->m_enabled && (best < 0 || timer->m_due < best))
            best = timer->m_due;
    return best;
}

void Clock::fireDueTimers(std::int64_t untilMs)
{
    // A handler may call back into this function; only the outermost call clears the flag and
    // announces the change.
    const bool outer = !m_firing;
    m_firing = true;
    for (;;) {
        // Earliest due tick first; equal times go in the order the timers were created, like a form's timers.
        Timer* next = nullptr;
        // The search starts over for each tick, since a handler may add, remove or retime timers.
        // With timers of 30 and 50 ms enabled at 0, firing until 100 gives ticks at 30, 50, 60, 90
        // and 100.
        for (Timer* timer : m_timers) {
            if (!timer->m_enabled || timer->m_due > untilMs)
                continue;
            if (!next || timer->m_due < next->m_due || (timer->m_due == next->m_due && timer->m_order < next->m_order))
                next = timer;
        }
        if (!next)
            break;
        setTickTime(next->m_due);
        // Moved on before the handler runs, so that a handler's own retiming wins and the timer is
        // not touched after it may have been deleted. The minimum of 1 ms keeps an interval of 0
        // from looping forever.
        next->m_due += std::max(1, next->m_interval);
        if (next->onTimer) {
            // Copy: the handler may replace its own callback or delete the timer.
            auto handler = next->onTimer;
            handler();
        }
    }
    if (outer) {
        m_firing = false;
        scheduleChanged();
    }
}

void Clock::skipMissedTicks(std::int64_t nowMs)
{
    for (Timer* timer : m_timers) {
        const std::int64_t step = std::max(1, timer->m_interval);
        // Whole intervals only, leaving one late tick due: due at 100 with step 50 and now 270,
        // the timer moves to 250, fires once and is next due at 300.
        if (timer->m_enabled && timer->m_due + step <= nowMs)
            timer->m_due += (nowMs - timer->m_due) / step * step;
    }
}

void ManualClock::advance(std::int64_t ms)
{
    const std::int64_t target = m_now + std::max<std::int64_t>(0, ms);
    fireDueTimers(target);
    // The last tick may have left the time short of the target.
    m_now = target;
}

Timer::Timer(Clock& clock, int intervalMs)
    : m_clock(clock), m_interval(intervalMs), m_order(nextTimerOrder())
{
    m_clock.add(this);
}

Timer::~Timer() { m_clock.remove(this); }

void Timer::setInterval(int ms)
{
    // Setting the same interval again does not restart the count.
    if (ms == m_interval)
        return;
    m_interval = ms;
    if (m_enabled) {
        m_due = m_clock.nowMs() + std::max(1, m_interval);
        m_clock.changed();
    }
}

void Timer::setEnabled(bool on)
{
    if (on == m_enabled)
        return;
    m_enabled = on;
    if (on)
        m_due = m_clock.nowMs() + std::max(1, m_interval);
    m_clock.changed();
}

void Stopwatch::reset()
{
    m_accumulated = 0;
    m_running = false;
}

void Stopwatch::start()
{
    if (m_running)
        return;
    m_startedAt = m_clock->nowMs();
    m_running = true;
}

void Stopwatch::restart()
{
    reset();
    start();
}

void Stopwatch::stop()
{
    if (!m_running)
        return;
    m_accumulated += m_clock->nowMs() - m_startedAt;
    m_running = false;
}

std::int64_t Stopwatch::elapsedMilliseconds() const
{
    // Started at 100, stopped at 250 and started again at 400, it reads 180 at time 430.
    return m_accumulated + (m_running ? m_clock->nowMs() - m_startedAt : 0);
}

} // namespace velmora
