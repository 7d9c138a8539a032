#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace velmora::test {

// Writes interleaved 16-bit samples as a WAV file; false if libsndfile could not write it.
bool writeWav16(const QString& path, int sampleRate, int channels, const std::vector<std::int16_t>& samples);
// Writes interleaved float samples as a 32-bit float WAV file, values as they are (out of range and NaN too).
bool writeWavFloat(const QString& path, int sampleRate, int channels, const std::vector<float>& samples);

// A stereo 48 kHz recording whose frame f holds `f % 32768` on the left and `-(f % 32768)` on the right, so the
// frame a sample came from can be read off the mix.
std::vector<std::int16_t> frameNumberRamp(std::int64_t frames);

} // namespace velmora::test
