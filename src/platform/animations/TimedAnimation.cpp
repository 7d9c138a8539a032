#include "platform/animations/TimedAnimation.h"

#include "platform/Node.h"
#include "platform/PropertyHelpers.h"

#include <cmath>

namespace velmora {

namespace {

// Durations shorter than this run in no time at all, as a zero duration does.
constexpr double ImmediateBelowMs = 1.0;

// Seconds from outside: anything that is not a finite positive number counts as zero.
double sanitisedSeconds(double seconds)
{
    return std::isfinite(seconds) && seconds > 0 ? seconds : 0.0;
}

} // namespace

TimedAnimation::TimedAnimation(Clock& clock, Node& target)
    : m_target(target)
    , m_timer(clock, TickIntervalMs)
{
    m_timer.onTimer = [this] { tick(); };
}

void TimedAnimation::setDuration(double seconds)
{
    m_duration = sanitisedSeconds(seconds);
}

void TimedAnimation::setDelay(double seconds)
{
    m_delay = sanitisedSeconds(seconds);
}

void TimedAnimation::setEnabled(bool on)
{
    if (on == m_enabled)
        return;
    m_enabled = on;
    if (on)
        start();
    else
        stop();
}

void TimedAnimation::start()
{
    if (!m_target.visible())
        return;
    m_startedAt = clock().nowMs();
    prepareRun();
    if (durationMs() < ImmediateBelowMs) {
        finish();
        return;
    }
    m_running = true;
    // Re-enabling realigns the ticks with this start, so a restarted run samples the same instants as a fresh one.
    m_timer.setEnabled(false);
    m_timer.setEnabled(true);
    if (m_delay <= 0)
        applyFraction(fractionAt(0));
}

void TimedAnimation::stop()
{
    if (m_running)
        finish();
}

void TimedAnimation::tick()
{
    if (!m_target.visible()) {
        finish();
        return;
    }
    const double sinceDelay = static_cast<double>(clock().nowMs() - m_startedAt) - m_delay * 1000.0;
    if (sinceDelay < 0)
        return;
    const double runMs = durationMs() * (m_autoReverse ? 2 : 1);
    if (!m_loop && sinceDelay >= runMs) {
        finish();
        return;
    }
    applyFraction(fractionAt(sinceDelay));
}

double TimedAnimation::fractionAt(double ms) const
{
    const double pass = durationMs();
    double linear;
    if (m_autoReverse) {
        const double phase = std::fmod(ms, 2 * pass);
        linear = phase <= pass ? phase / pass : 2 - phase / pass;
    } else {
        linear = m_loop ? std::fmod(ms, pass) / pass : ms / pass;
    }
    if (m_inverse)
        linear = 1 - linear;
    return ease(linear, m_interpolation, m_type);
}

double TimedAnimation::endFraction() const
{
    return m_inverse != m_autoReverse ? 0.0 : 1.0;
}

void TimedAnimation::finish()
{
    m_running = false;
    m_timer.setEnabled(false);
    applyFraction(endFraction());
    raise(onFinish);
}

} // namespace velmora
