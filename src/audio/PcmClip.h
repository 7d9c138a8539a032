#pragma once

#include "audio/AudioFormat.h"

#include <cstdint>
#include <vector>

namespace velmora {

// A whole decoded sound in the output format: interleaved stereo 16-bit samples at the output rate.
struct PcmClip {
    std::vector<std::int16_t> samples;

    std::int64_t frameCount() const { return static_cast<std::int64_t>(samples.size()) / kOutputChannels; }
};

} // namespace velmora
