#pragma once

namespace velmora {

// Every sound is decoded to, mixed at and sent out in this one format: interleaved stereo at one rate.
inline constexpr int kOutputSampleRate = 48000;
inline constexpr int kOutputChannels = 2;

} // namespace velmora
