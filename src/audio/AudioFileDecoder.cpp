#include "audio/AudioFileDecoder.h"

#include "audio/AudioFormat.h"
#include "audio/LinearResampler.h"

#include <QFile>
#include <QFileInfo>

#include <sndfile.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

namespace velmora {

namespace {

constexpr sf_count_t kChunkSamples = 1 << 16;

// libsndfile reads through these, so the file is opened the same way as every other file of the game.
sf_count_t fileLength(void* file)
{
    return static_cast<QFile*>(file)->size();
}

sf_count_t fileSeek(sf_count_t offset, int whence, void* user)
{
    auto* file = static_cast<QFile*>(user);
    sf_count_t base = 0;
    if (whence == SEEK_CUR)
        base = file->pos();
    else if (whence == SEEK_END)
        base = file->size();
    if (offset > 0 && base > std::numeric_limits<sf_count_t>::max() - offset)
        return -1;
    const sf_count_t target = base + offset;
    if (target < 0 || !file->seek(target))
        return -1;
    return target;
}

sf_count_t fileRead(void* buffer, sf_count_t count, void* file)
{
    const qint64 read = static_cast<QFile*>(file)->read(static_cast<char*>(buffer), count);
    return read < 0 ? 0 : read;
}

sf_count_t fileWrite(const void*, sf_count_t, void*)
{
    return 0;
}

sf_count_t fileTell(void* file)
{
    return static_cast<QFile*>(file)->pos();
}

struct SndfileCloser {
    void operator()(SNDFILE* sound) const { sf_close(sound); }
};

DecodedClip failed(QString reason)
{
    return {{}, AudioResult::failure(std::move(reason))};
}

// Replaces `stereo` with `frames` frames of `channels` interleaved samples as left/right pairs.
void toStereo(const float* samples, sf_count_t frames, int channels, std::vector<float>& stereo)
{
    stereo.clear();
    for (sf_count_t f = 0; f < frames; ++f) {
        const float* frame = samples + f * channels;
        stereo.push_back(frame[0]);
        stereo.push_back(channels > 1 ? frame[1] : frame[0]);
    }
}

} // namespace

DecodedClip decodeAudioFile(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return failed(QStringLiteral("file not found"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failed(QStringLiteral("cannot be opened (%1)").arg(file.errorString()));

    SF_VIRTUAL_IO io{fileLength, fileSeek, fileRead, fileWrite, fileTell};
    SF_INFO info{};
    const std::unique_ptr<SNDFILE, SndfileCloser> sound(sf_open_virtual(&io, SFM_READ, &info, &file));
    if (!sound)
        return failed(QStringLiteral("not a readable sound file (%1)").arg(QString::fromUtf8(sf_strerror(nullptr))));
    if (info.channels < 1 || info.samplerate < 1)
        return failed(QStringLiteral("not a readable sound file (no channels or no sample rate)"));

    const sf_count_t chunkFrames = std::max<sf_count_t>(1, kChunkSamples / info.channels);
    std::vector<float> samples(static_cast<std::size_t>(chunkFrames * info.channels));
    std::vector<float> stereo;
    LinearResampler resampler(info.samplerate, kOutputSampleRate, kMaxClipSeconds * kOutputSampleRate);
    const QString tooLong = QStringLiteral("longer than %1 seconds").arg(kMaxClipSeconds);
    // The frame count in the header is not trusted: read until the data ends.
    for (;;) {
        const sf_count_t frames = sf_readf_float(sound.get(), samples.data(), chunkFrames);
        if (frames <= 0)
            break;
        toStereo(samples.data(), frames, info.channels, stereo);
        if (!resampler.push(stereo))
            return failed(tooLong);
    }
    if (sf_error(sound.get()) != SF_ERR_NO_ERROR)
        return failed(QStringLiteral("damaged sound data (%1)").arg(QString::fromUtf8(sf_strerror(sound.get()))));
    if (!resampler.finish())
        return failed(tooLong);
    return {PcmClip{resampler.take()}, AudioResult::success()};
}

} // namespace velmora
