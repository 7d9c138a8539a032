// libFuzzer target: any bytes as a sound file. Opens it as the players do and reads a few stretches of it: the start,
// the middle, the last frames, and the start again after the others. Whatever the header claims, opening must refuse
// absurd sounds, and a stretch must read the same whenever it is read.
#include "FuzzCheck.h"

#include "audio/AudioFileDecoder.h"
#include "audio/AudioFormat.h"

#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <vector>

namespace {

// About a tenth of a second: as much as the mixer asks for at once, so an input is as costly as one mix.
constexpr std::int64_t StretchFrames = 4800;

std::vector<std::int16_t> readStretch(velmora::AudioFileDecoder& decoder, std::int64_t first)
{
    std::vector<std::int16_t> samples(static_cast<std::size_t>(StretchFrames * velmora::kOutputChannels));
    const std::int64_t read = decoder.read(first, samples);
    FUZZ_CHECK(read >= 0 && read <= StretchFrames);
    FUZZ_CHECK(read <= std::max<std::int64_t>(0, decoder.frameCount() - first));
    samples.resize(static_cast<std::size_t>(read * velmora::kOutputChannels));
    return samples;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    velmora::AudioResult result;
    const auto decoder = velmora::AudioFileDecoder::openBytes(
        QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), result);
    FUZZ_CHECK(decoder.operator bool() == result.ok());
    if (!decoder)
        return 0;
    const std::int64_t frames = decoder->frameCount();
    FUZZ_CHECK(frames >= 0 && frames <= velmora::kMaxClipSeconds * velmora::kOutputSampleRate);

    const std::vector<std::int16_t> start = readStretch(*decoder, 0);
    readStretch(*decoder, frames / 2);
    readStretch(*decoder, std::max<std::int64_t>(0, frames - StretchFrames / 2));
    FUZZ_CHECK(readStretch(*decoder, 0) == start);
    return 0;
}
