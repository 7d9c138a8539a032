#include "audio/MediaPlayer.h"

#include "audio/AudioFileDecoder.h"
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
    DecodedClip decoded = decodeAudioFile(path);
    m_clip = std::move(decoded.clip);
    return decoded.result;
}

MediaTime MediaPlayer::currentTime() const
{
    m_mixer.catchUp();
    return mediaTimeOfFrame(m_position, kOutputSampleRate);
}

void MediaPlayer::setCurrentTime(MediaTime time)
{
    m_mixer.catchUp();
    m_position = std::min(frameAtMediaTime(time, kOutputSampleRate), m_clip.frameCount());
}

MediaTime MediaPlayer::duration() const
{
    return mediaTimeOfFrame(m_clip.frameCount(), kOutputSampleRate);
}

void MediaPlayer::setVolume(float volume)
{
    m_mixer.catchUp();
    m_volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

void MediaPlayer::play()
{
    m_mixer.catchUp();
    m_playing = m_position < m_clip.frameCount();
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
    if (!m_playing)
        return;
    const std::int64_t wanted = static_cast<std::int64_t>(out.size()) / kOutputChannels;
    const std::int64_t frames = std::min(wanted, m_clip.frameCount() - m_position);
    const std::int16_t* source = m_clip.samples.data() + m_position * kOutputChannels;
    const std::size_t count = static_cast<std::size_t>(frames) * kOutputChannels;
    for (std::size_t i = 0; i < count; ++i)
        out[i] += source[i] * kPcm16ToFloat * m_volume;
    m_position += frames;
    if (m_position >= m_clip.frameCount())
        m_playing = false;
}

} // namespace velmora
