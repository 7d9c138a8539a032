#pragma once

#include <cstdint>

namespace velmora {

// A media player's position or length: a signed count of 100-nanosecond units.
using MediaTime = std::int64_t;

inline constexpr MediaTime kMediaTimePerSecond = 10'000'000;
inline constexpr MediaTime kMediaTimePerMs = 10'000;

// The media time at which frame `frames` (0 or more) begins at `sampleRate` frames per second.
constexpr MediaTime mediaTimeOfFrame(std::int64_t frames, int sampleRate)
{
    // Split into whole seconds and the rest so that the product never overflows.
    return frames / sampleRate * kMediaTimePerSecond + frames % sampleRate * kMediaTimePerSecond / sampleRate;
}

// The frame that is playing at media time `time`; negative times give frame 0.
constexpr std::int64_t frameAtMediaTime(MediaTime time, int sampleRate)
{
    if (time <= 0)
        return 0;
    return time / kMediaTimePerSecond * sampleRate + time % kMediaTimePerSecond * sampleRate / kMediaTimePerSecond;
}

} // namespace velmora
