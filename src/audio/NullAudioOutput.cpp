/*
 * Drives the mixer from a clock: elapsed milliseconds become a number of frames due, and catchUp
 * renders the difference from what was rendered before. While running, it is also the mixer's
 * catch-up hook, which lets players bring themselves up to date.
 */
#include "audio/NullAudioOutput.h"

#include "audio/AudioFormat.h"
#include "audio/AudioMixer.h"
#include "platform/Clock.h"

#include <algorithm>
#include <span>

namespace velmora {

namespace {
constexpr std::int64_t kChunkFrames = 1024;
constexpr std::int64_t kMsPerSecond = 1000;
} // namespace

NullAudioOutput::NullAudioOutput(AudioMixer& mixer, const Clock& clock)
    : m_mixer(mixer)
    , m_clock(clock)
    , m_scratch(static_cast<std::size_t>(kChunkFrames * kOutputChannels))
{
}

NullAudioOutput::~NullAudioOutput()
{
    stop();
}

AudioResult NullAudioOutput::start()
{
    if (!m_running) {
        m_running = true;
        m_startMs = m_clock.nowMs();
        m_framesRendered = 0;
        m_mixer.setCatchUp([this] { catchUp(); });
    }
    return AudioResult::success();
}

void NullAudioOutput::stop()
{
    if (!m_running)
        return;
    // Must come while m_running is still set, or catchUp would return at once and the last frames
    // would be lost.
    catchUp();
    m_mixer.setCatchUp({});
    m_running = false;
}

void NullAudioOutput::catchUp()
{
    if (!m_running)
        return;
    // Counting from the start, not from the last call, keeps the pace exact over any number of calls.
    const std::int64_t elapsedMs = std::max<std::int64_t>(0, m_clock.nowMs() - m_startMs);
    // At 48000 frames a second, 25 ms makes 1200 frames due, rendered as chunks of 1024 and 176.
    const std::int64_t due = elapsedMs * kOutputSampleRate / kMsPerSecond;
    while (m_framesRendered < due) {
        // Silence is skipped by count alone, except while capturing, when the silent frames must
        // be kept too.
        if (!m_capturing && m_mixer.isSilent()) {
            m_framesRendered = due;
            break;
        }
        const std::int64_t frames = std::min(due - m_framesRendered, kChunkFrames);
        const auto chunk = std::span<float>(m_scratch).first(static_cast<std::size_t>(frames * kOutputChannels));
        m_mixer.render(chunk);
        if (m_capturing)
            m_captured.insert(m_captured.end(), chunk.begin(), chunk.end());
        m_framesRendered += frames;
    }
}

} // namespace velmora
