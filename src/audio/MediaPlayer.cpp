/*
 * Streams one sound file into the mixer's float buffer, counting the position in output-rate
 * frames. Before a public call reads the position or the playing flag, or changes them or a gain,
 * it has the mixer catch up, so that frames already due are played under the old settings first.
 * Playback itself advances only in mixInto, which also ends it at the last frame.
 */
#include "audio/MediaPlayer.h"

#include "audio/AudioFormat.h"
#include "audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {
constexpr float kPcm16ToFloat = 1.0f / 32768.0f;
} // namespace

MediaPlayer::MediaPlayer(AudioMixer& mixer)
    : m_mixer(mixer)
{
    m_mixer.attach(this);
}

MediaPlayer::~MediaPlayer()
{
    m_mixer.detach(this);
}

AudioResult MediaPlayer::setFileName(const QString& path)
{
    m_mixer.catchUp();
    m_fileName = path;
    m_playing = false;
    m_position = 0;
    m_sound.reset();
    AudioResult result;
    m_sound = AudioFileDecoder::open(path, result);
    return result;
}

std::int64_t MediaPlayer::frameCount() const
{
    return m_sound ? m_sound->frameCount() : 0;
}

MediaTime MediaPlayer::currentTime() const
{
    m_mixer.catchUp();
    return mediaTimeOfFrame(m_position, kOutputSampleRate);
}

void MediaPlayer::setCurrentTime(MediaTime time)
{
    m_mixer.catchUp();
    m_position = std::min(frameAtMediaTime(time, kOutputSampleRate), frameCount());
}

MediaTime MediaPlayer::duration() const
{
    return mediaTimeOfFrame(frameCount(), kOutputSampleRate);
}

void MediaPlayer::setVolume(float volume)
{
    m_mixer.catchUp();
    // NaN is tested first because std::clamp would pass it through: its comparisons with NaN are
    // all false.
    m_volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

void MediaPlayer::setFade(float fade)
{
    m_mixer.catchUp();
    m_fade = std::isnan(fade) ? 0.0f : std::clamp(fade, 0.0f, 1.0f);
}

void MediaPlayer::play()
{
    m_mixer.catchUp();
    // At the end, or with no sound (0 < 0), the player stays stopped; playing again takes a move
    // back first.
    m_playing = m_position < frameCount();
}

void MediaPlayer::stop()
{
    m_mixer.catchUp();
    m_playing = false;
}

bool MediaPlayer::isPlaying() const
{
    m_mixer.catchUp();
    return m_playing;
}

void MediaPlayer::mixInto(std::span<float> out)
{
    if (!m_playing || !m_sound)
        return;
    const std::int64_t wanted = static_cast<std::int64_t>(out.size()) / kOutputChannels;
    // With 1024 frames wanted and 300 left, 300 are played, the position reaches the end and
    // playing stops.
    const std::int64_t frames = std::min(wanted, frameCount() - m_position);
    m_read.resize(static_cast<std::size_t>(frames) * kOutputChannels);
    // A file that can no longer be read as it was is heard as silence; the position moves on all the same.
    const std::int64_t read = m_sound->read(m_position, m_read);
    const std::size_t count = static_cast<std::size_t>(read) * kOutputChannels;
    // Fade and ceiling come last, so at 1 they leave every sample exactly as the volume alone gives it.
    const float limit = m_fade * m_mixer.ceiling();
    // Added, not assigned, so sound already in the buffer is kept: a sample of 16384 at volume 0.5
    // and limit 1 adds 0.25.
    for (std::size_t i = 0; i < count; ++i)
        out[i] += m_read[i] * kPcm16ToFloat * m_volume * limit;
    m_position += frames;
    if (m_position >= frameCount())
        m_playing = false;
}

} // namespace velmora
