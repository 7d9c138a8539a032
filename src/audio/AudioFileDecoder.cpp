#include "audio/AudioFileDecoder.h"

#include "audio/AudioFormat.h"

#include <QFileInfo>

#include <sndfile.h>

#include <algorithm>
#include <limits>

namespace velmora {

namespace {

// Read a little at a time: a chunk is what the file gives for one read while it plays.
constexpr sf_count_t kChunkSamples = 1 << 13;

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

void AudioFileDecoder::SndfileCloser::operator()(sf_private_tag* sound) const
{
    sf_close(sound);
}

AudioFileDecoder::AudioFileDecoder(const QString& path)
    : m_file(path)
{
}

AudioFileDecoder::~AudioFileDecoder() = default;

std::unique_ptr<AudioFileDecoder> AudioFileDecoder::open(const QString& path, AudioResult& result)
{
    std::unique_ptr<AudioFileDecoder> decoder(new AudioFileDecoder(path));
    if (!decoder->openFile(result) || !decoder->measure(result))
        return nullptr;
    result = AudioResult::success();
    return decoder;
}

bool AudioFileDecoder::openFile(AudioResult& result)
{
    if (!QFileInfo(m_file.fileName()).isFile()) {
        result = AudioResult::failure(QStringLiteral("file not found"));
        return false;
    }
    if (!m_file.open(QIODevice::ReadOnly)) {
        result = AudioResult::failure(QStringLiteral("cannot be opened (%1)").arg(m_file.errorString()));
        return false;
    }
    SF_VIRTUAL_IO io { fileLength, fileSeek, fileRead, fileWrite, fileTell };
    SF_INFO info {};
    m_sound.reset(sf_open_virtual(&io, SFM_READ, &info, &m_file));
    if (!m_sound) {
        result = AudioResult::failure(
            QStringLiteral("not a readable sound file (%1)").arg(QString::fromUtf8(sf_strerror(nullptr))));
        return false;
    }
    if (info.channels < 1 || info.samplerate < 1) {
        result = AudioResult::failure(QStringLiteral("not a readable sound file (no channels or no sample rate)"));
        return false;
    }
    m_channels = info.channels;
    m_sampleRate = info.samplerate;
    return true;
}

bool AudioFileDecoder::measure(AudioResult& result)
{
    const QString tooLong = QStringLiteral("longer than %1 seconds").arg(kMaxClipSeconds);
    m_resampler = LinearResampler(m_sampleRate, kOutputSampleRate, kMaxClipSeconds * kOutputSampleRate);
    // The frame count in the header is not trusted: read until the data ends, keeping nothing.
    while (readChunk() > 0) {
        if (!m_resampler.push(m_stereo)) {
            result = AudioResult::failure(tooLong);
            return false;
        }
        m_resampler.takeInto(m_made);
    }
    if (sf_error(m_sound.get()) != SF_ERR_NO_ERROR) {
        result = AudioResult::failure(
            QStringLiteral("damaged sound data (%1)").arg(QString::fromUtf8(sf_strerror(m_sound.get()))));
        return false;
    }
    if (!m_resampler.finish()) {
        result = AudioResult::failure(tooLong);
        return false;
    }
    m_frameCount = m_resampler.emittedFrames();
    // While it plays, the file gives no more than it gave now, even if it grows.
    m_resampler = LinearResampler(m_sampleRate, kOutputSampleRate, m_frameCount);
    m_made.clear();
    return true;
}

std::int64_t AudioFileDecoder::read(std::int64_t first, std::span<std::int16_t> out)
{
    const auto wanted = static_cast<std::int64_t>(out.size()) / kOutputChannels;
    if (first < 0 || first >= m_frameCount || wanted == 0)
        return 0;
    if (first != m_nextFrame && !restartAt(first))
        return 0;
    std::int64_t written = 0;
    while (written < wanted) {
        const auto madeFrames = static_cast<std::int64_t>(m_made.size() - m_madeRead) / kOutputChannels;
        if (madeFrames == 0) {
            if (!decodeMore())
                break;
            continue;
        }
        const std::int64_t frames = std::min(madeFrames, wanted - written);
        const auto samples = static_cast<std::size_t>(frames * kOutputChannels);
        std::copy_n(m_made.begin() + static_cast<std::ptrdiff_t>(m_madeRead), samples,
            out.begin() + static_cast<std::ptrdiff_t>(written * kOutputChannels));
        m_madeRead += samples;
        written += frames;
    }
    m_nextFrame = first + written;
    return written;
}

bool AudioFileDecoder::restartAt(std::int64_t frame)
{
    m_made.clear();
    m_madeRead = 0;
    m_fileEnded = false;
    m_nextFrame = -1;
    const std::int64_t source = m_resampler.sourceFrameOf(frame);
    if (sf_seek(m_sound.get(), source, SEEK_SET) != source)
        return false;
    m_resampler.restartAt(frame);
    m_nextFrame = frame;
    return true;
}

bool AudioFileDecoder::decodeMore()
{
    if (m_fileEnded)
        return false;
    bool more = false;
    if (readChunk() > 0)
        more = m_resampler.push(m_stereo);
    else
        m_resampler.finish();
    m_resampler.takeInto(m_made);
    m_madeRead = 0;
    m_fileEnded = !more;
    return more || !m_made.empty();
}

std::int64_t AudioFileDecoder::readChunk()
{
    const sf_count_t chunkFrames = std::max<sf_count_t>(1, kChunkSamples / m_channels);
    m_samples.resize(static_cast<std::size_t>(chunkFrames * m_channels));
    const sf_count_t frames = sf_readf_float(m_sound.get(), m_samples.data(), chunkFrames);
    if (frames <= 0)
        return 0;
    toStereo(m_samples.data(), frames, m_channels, m_stereo);
    return frames;
}

} // namespace velmora
