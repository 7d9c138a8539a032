#pragma once

#include "audio/AudioOutput.h"

#include <cstdint>
#include <vector>

namespace velmora {

class AudioMixer;
class Clock;

// The output without a device: the players move on with the game clock exactly as if a sound card were pulling,
// one frame per 1/48000 s of clock time. Frames are rendered lazily, whenever a player is read or changed, so
// positions are exact to the frame at any clock reading. The rendered sound can be kept for tests to inspect.
// The mixer and its players must outlive the output (it renders what is left when it stops).
class NullAudioOutput final : public AudioOutput {
public:
    NullAudioOutput(AudioMixer& mixer, const Clock& clock);
    ~NullAudioOutput() override;
    NullAudioOutput(const NullAudioOutput&) = delete;
    NullAudioOutput& operator=(const NullAudioOutput&) = delete;

    // Counts time from now on; never fails.
    AudioResult start() override;
    // Renders up to now, then lets the players rest.
    void stop() override;

    // Keeps every rendered frame from now on (interleaved stereo), or stops keeping them.
    void setCapturing(bool on) { m_capturing = on; }
    // The frames kept so far; the first is the first frame rendered after capturing began.
    const std::vector<float>& captured() const { return m_captured; }

    // Renders the frames of the clock time that passed since the last catch-up.
    void catchUp();

private:
    AudioMixer& m_mixer;
    const Clock& m_clock;
    bool m_running = false;
    bool m_capturing = false;
    std::int64_t m_startMs = 0;
    std::int64_t m_framesRendered = 0;
    std::vector<float> m_scratch;
    std::vector<float> m_captured;
};

} // namespace velmora
