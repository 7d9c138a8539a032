#pragma once

#include "Synth.h"

#include <array>

namespace velmora::soundgen {

inline constexpr int EffectCount = 6;

// The effect track and the seven boundaries, in milliseconds, that cut it into its six segments.
struct EffectTrack {
    StereoTrack track;
    std::array<int, EffectCount + 1> boundariesMs;
};

// Segment 0 click, 1 page turn, 2 about chime, 3 a camera's shutter, 4 a die's rattle, 5 kiss. Each sound starts at its boundary and has
// died away well before the game cuts the segment, 100 ms before its end.
EffectTrack composeEffects();

} // namespace velmora::soundgen
