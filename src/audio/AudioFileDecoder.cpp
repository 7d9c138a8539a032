#include "audio/AudioFileDecoder.h"

#include "audio/AudioFormat.h"
#include "platform/RegularFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>

#include <sndfile.h>

#include <algorithm>
#include <limits>

namespace velmora {

// The bytes of a sound and how much more libsndfile may read of them before the sound counts as open.
struct AudioSource {
    std::unique_ptr<QIODevice> device;
    // Bytes libsndfile may still read; below zero once the header is read and the sound plays.
    qint64 openBudget = 0;
    bool budgetSpent = false;
};

namespace {

// Read a little at a time: a chunk is what the file gives for one read while it plays.
constexpr sf_count_t kChunkSamples = 1 << 13;
// A header of a real sound is read in a few kilobytes; a file whose opening reads more than this is refused rather
// than read through while the window waits.
constexpr qint64 kOpenReadBudgetBytes = 1 << 20;
constexpr qint64 kUnlimitedReads = -1;

AudioSource& sourceOf(void* user)
{
    return *static_cast<AudioSource*>(user);
}

// libsndfile reads through these, so a sound on disk or in memory is read the same way.
sf_count_t sourceLength(void* user)
{
    return sourceOf(user).device->size();
}

sf_count_t sourceSeek(sf_count_t offset, int whence, void* user)
{
    QIODevice& device = *sourceOf(user).device;
    sf_count_t base = 0;
    if (whence == SEEK_CUR)
        base = device.pos();
    else if (whence == SEEK_END)
        base = device.size();
    if (offset > 0 && base > std::numeric_limits<sf_count_t>::max() - offset)
        return -1;
    const sf_count_t target = base + offset;
    if (target < 0 || !device.seek(target))
        return -1;
    return target;
}

sf_count_t sourceRead(void* buffer, sf_count_t count, void* user)
{
    AudioSource& source = sourceOf(user);
    if (source.openBudget != kUnlimitedReads) {
        if (count > source.openBudget) {
            source.budgetSpent = true;
            count = source.openBudget;
        }
        source.openBudget -= count;
    }
    const qint64 read = source.device->read(static_cast<char*>(buffer), count);
    return read < 0 ? 0 : read;
}

sf_count_t sourceWrite(const void*, sf_count_t, void*)
{
    return 0;
}

sf_count_t sourceTell(void* user)
{
    return sourceOf(user).device->pos();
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

AudioResult unplayable(const QString& why)
{
    return AudioResult::failure(QCoreApplication::translate("Reasons", "not a playable sound file (%1)").arg(why));
}

// Why a header's numbers are not those of a sound we play; empty when they are.
QString headerFault(const SF_INFO& info)
{
    if (info.channels < 1 || info.channels > kMaxSoundChannels)
        return QCoreApplication::translate("Reasons", "it has %1 channels, and a sound has 1 to %2")
            .arg(info.channels)
            .arg(kMaxSoundChannels);
    if (info.samplerate < kMinSoundSampleRate || info.samplerate > kMaxSoundSampleRate)
        return QCoreApplication::translate("Reasons", "its sample rate is %1 Hz, and a sound has %2 to %3 Hz")
            .arg(info.samplerate)
            .arg(kMinSoundSampleRate)
            .arg(kMaxSoundSampleRate);
    if (info.frames < 0 || info.frames == SF_COUNT_MAX)
        return QCoreApplication::translate("Reasons", "its header does not say how long it is");
    // The rate is at most kMaxSoundSampleRate by now, so the product cannot overflow.
    if (info.frames > kMaxClipSeconds * info.samplerate)
        return QCoreApplication::translate("Reasons", "it is longer than %1 seconds").arg(kMaxClipSeconds);
    return {};
}

} // namespace

void AudioFileDecoder::SndfileCloser::operator()(sf_private_tag* sound) const
{
    sf_close(sound);
}

AudioFileDecoder::AudioFileDecoder(std::unique_ptr<AudioSource> source)
    : m_source(std::move(source))
{
}

AudioFileDecoder::~AudioFileDecoder() = default;

std::unique_ptr<AudioFileDecoder> AudioFileDecoder::open(const QString& path, AudioResult& result)
{
    auto file = std::make_unique<QFile>();
    const FileOpenResult opened = OpenRegularFile(*file, path);
    if (opened.refusal == FileRefusal::Missing) {
        result = AudioResult::failure(QCoreApplication::translate("Reasons", "file not found"));
        return nullptr;
    }
    if (!opened.ok()) {
        result
            = AudioResult::failure(QCoreApplication::translate("Reasons", "cannot be opened (%1)").arg(opened.reason));
        return nullptr;
    }
    return openSource(std::make_unique<AudioSource>(AudioSource { std::move(file) }), result);
}

std::unique_ptr<AudioFileDecoder> AudioFileDecoder::openBytes(const QByteArray& bytes, AudioResult& result)
{
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    return openSource(std::make_unique<AudioSource>(AudioSource { std::move(buffer) }), result);
}

std::unique_ptr<AudioFileDecoder> AudioFileDecoder::openSource(
    std::unique_ptr<AudioSource> source, AudioResult& result)
{
    std::unique_ptr<AudioFileDecoder> decoder(new AudioFileDecoder(std::move(source)));
    if (!decoder->openSound(result))
        return nullptr;
    result = AudioResult::success();
    return decoder;
}

bool AudioFileDecoder::openSound(AudioResult& result)
{
    SF_VIRTUAL_IO io { sourceLength, sourceSeek, sourceRead, sourceWrite, sourceTell };
    SF_INFO info {};
    m_source->openBudget = kOpenReadBudgetBytes;
    m_sound.reset(sf_open_virtual(&io, SFM_READ, &info, m_source.get()));
    m_source->openBudget = kUnlimitedReads;
    if (m_source->budgetSpent) {
        result = unplayable(
            QCoreApplication::translate("Reasons", "its header runs past %1 bytes").arg(kOpenReadBudgetBytes));
        return false;
    }
    if (!m_sound) {
        result = AudioResult::failure(QCoreApplication::translate("Reasons", "not a readable sound file (%1)")
                                          .arg(QString::fromUtf8(sf_strerror(nullptr))));
        return false;
    }
    if (const QString fault = headerFault(info); !fault.isEmpty()) {
        result = unplayable(fault);
        return false;
    }
    m_channels = info.channels;
    m_sampleRate = info.samplerate;
    // The length comes from the header, checked above; libsndfile already trims a data length that runs past the
    // end of the file, and a sound that holds less than it says simply ends early.
    m_frameCount = LinearResampler::outputFrameCount(info.frames, m_sampleRate, kOutputSampleRate);
    m_resampler = LinearResampler(m_sampleRate, kOutputSampleRate, m_frameCount);
    m_atFileStart = true;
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
    if (!seekSource(m_resampler.sourceFrameOf(frame)))
        return false;
    m_resampler.restartAt(frame);
    m_nextFrame = frame;
    return true;
}

bool AudioFileDecoder::seekSource(std::int64_t source)
{
    // Every restart begins from a freshly opened sound, so a stretch reads the same whenever it is read: a damaged
    // file (a FLAC whose header claims more than it holds, say) can leave the decoder, after a failed seek or a read
    // through the damage, unable to give what it gave before.
    if (!m_atFileStart && !reopen())
        return false;
    if (source == 0)
        return true;
    m_atFileStart = false;
    return sf_seek(m_sound.get(), source, SEEK_SET) == source;
}

bool AudioFileDecoder::reopen()
{
    m_sound.reset();
    AudioResult result;
    return m_source->device->seek(0) && openSound(result);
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
    m_atFileStart = false;
    const sf_count_t frames = sf_readf_float(m_sound.get(), m_samples.data(), chunkFrames);
    if (frames <= 0)
        return 0;
    toStereo(m_samples.data(), frames, m_channels, m_stereo);
    return frames;
}

} // namespace velmora
