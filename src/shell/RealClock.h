#pragma once

#include "platform/Clock.h"

#include <QElapsedTimer>
#include <QTimer>

#include <functional>

namespace velmora {

// The program's clock: time from a monotonic elapsed timer, ticks from one precise single-shot QTimer that wakes the
// event loop when the next timer is due. After a stall each late timer fires once, not once per missed interval.
class RealClock final : public Clock {
public:
    RealClock();

    std::int64_t nowMs() const override;

    // Runs after each wake-up's ticks, so what they changed can be shown in the same turn of the event loop.
    std::function<void()> onTicksFired;

protected:
    void scheduleChanged() override;

private:
    void wake();

    QElapsedTimer m_elapsed;
    QTimer m_wakeUp;
};

} // namespace velmora
