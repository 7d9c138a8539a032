/*
 * Keeps one timer set for the earliest due time; waking runs the due ticks, then onTicksFired.
 */
#include "shell/RealClock.h"

#include <algorithm>
#include <limits>

namespace velmora {

RealClock::RealClock()
{
    m_elapsed.start();
    m_wakeUp.setSingleShot(true);
    m_wakeUp.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_wakeUp, &QTimer::timeout, [this] { wake(); });
}

std::int64_t RealClock::nowMs() const
{
    return m_elapsed.elapsed();
}

void RealClock::scheduleChanged()
{
    // A negative due time means nothing is scheduled.
    const std::int64_t due = nextDueMs();
    if (due < 0) {
        m_wakeUp.stop();
        return;
    }
    // Due at 1000 but now 1016 gives a wait of 0, not -16; very long waits are cut to the int
    // range.
    const std::int64_t wait = std::max<std::int64_t>(0, due - nowMs());
    m_wakeUp.start(static_cast<int>(std::min<std::int64_t>(wait, std::numeric_limits<int>::max())));
}

void RealClock::wake()
{
    const std::int64_t now = nowMs();
    skipMissedTicks(now);
    // Reschedules itself once the due ticks have run.
    fireDueTimers(now);
    if (onTicksFired)
        onTicksFired();
}

} // namespace velmora
