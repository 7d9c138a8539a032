#include "platform/OneEuroFilter.h"

#include <cmath>
#include <numbers>

namespace velmora {

namespace {

constexpr double MillisecondsPerSecond = 1000;

// The share of a new sample that a first-order low-pass filter with `cutoffHz` takes after `seconds`.
double Smoothing(double cutoffHz, double seconds)
{
    const double timeConstant = 1 / (2 * std::numbers::pi * cutoffHz);
    return 1 / (1 + timeConstant / seconds);
}

} // namespace

OneEuroFilter::OneEuroFilter(double minCutoffHz, double beta, double derivativeCutoffHz)
    : m_minCutoffHz(minCutoffHz)
    , m_beta(beta)
    , m_derivativeCutoffHz(derivativeCutoffHz)
{
}

double OneEuroFilter::filter(double value, std::int64_t timeMs)
{
    if (!m_started) {
        m_started = true;
        m_speed = 0;
        m_value = value;
        m_timeMs = timeMs;
        return value;
    }
    // A second sample of the same moment has no speed to tell; the first one stands.
    if (timeMs <= m_timeMs)
        return m_value;
    const double seconds = double(timeMs - m_timeMs) / MillisecondsPerSecond;
    const double speed = (value - m_value) / seconds;
    m_speed += Smoothing(m_derivativeCutoffHz, seconds) * (speed - m_speed);
    const double cutoff = m_minCutoffHz + m_beta * std::abs(m_speed);
    m_value += Smoothing(cutoff, seconds) * (value - m_value);
    m_timeMs = timeMs;
    return m_value;
}

} // namespace velmora
