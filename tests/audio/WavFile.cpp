/*
 * Puts test recordings on disk through libsndfile and makes a ramp to fill them with. The two
 * public writers differ only in the sample subtype and the matching sf_writef function they hand
 * to one shared template.
 */
#include "audio/WavFile.h"

#include <QFile>

#include <sndfile.h>

namespace velmora::test {

namespace {

template <typename Sample, typename Writer>
bool writeWav(const QString& path, int sampleRate, int channels, int format, const std::vector<Sample>& samples,
              Writer write)
{
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = channels;
    info.format = SF_FORMAT_WAV | format;
    SNDFILE* sound = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (!sound)
        return false;
    // The sf_writef functions count frames, not samples: 6 stereo samples are 3 frames.
    const auto frames = static_cast<sf_count_t>(samples.size()) / channels;
    const bool ok = write(sound, samples.data(), frames) == frames;
    // The close stands first so that it runs even after a short write.
    return sf_close(sound) == 0 && ok;
}

} // namespace

bool writeWav16(const QString& path, int sampleRate, int channels, const std::vector<std::int16_t>& samples)
{
    return writeWav(path, sampleRate, channels, SF_FORMAT_PCM_16, samples, sf_writef_short);
}

bool writeWavFloat(const QString& path, int sampleRate, int channels, const std::vector<float>& samples)
{
    return writeWav(path, sampleRate, channels, SF_FORMAT_FLOAT, samples, sf_writef_float);
}

std::vector<std::int16_t> frameNumberRamp(std::int64_t frames)
{
    std::vector<std::int16_t> samples;
    for (std::int64_t f = 0; f < frames; ++f) {
        // The wrap keeps the value at 32767 or below: frame 32769 gives 1 and -1.
        const auto value = static_cast<std::int16_t>(f % 32768);
        samples.push_back(value);
        samples.push_back(static_cast<std::int16_t>(-value));
    }
    return samples;
}

} // namespace velmora::test
