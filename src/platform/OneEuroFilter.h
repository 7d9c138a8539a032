#pragma once

#include <cstdint>

namespace velmora {

// Casiez, Roussel and Vogel's one-euro filter for one value sampled at uneven times: a low-pass filter whose cut-off
// rises with the value's speed, so that a still value stops trembling while a moving one follows without lag.
class OneEuroFilter {
public:
    // `minCutoffHz` is the cut-off of a still value (lower: steadier, slower); `beta` how much it rises per unit a
    // second of speed (higher: less lag in fast moves); `derivativeCutoffHz` smooths the speed itself.
    OneEuroFilter(double minCutoffHz, double beta, double derivativeCutoffHz);

    // The filtered value of `value` sampled at `timeMs`; the first sample after a reset is taken as it is, and one at
    // or before the last sample's time changes nothing.
    double filter(double value, std::int64_t timeMs);
    // Forgets the past: the next sample starts afresh.
    void reset() { m_started = false; }

private:
    double m_minCutoffHz;
    double m_beta;
    double m_derivativeCutoffHz;
    bool m_started = false;
    double m_value = 0;
    double m_speed = 0;
    std::int64_t m_timeMs = 0;
};

} // namespace velmora
