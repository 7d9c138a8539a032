#pragma once

#include "audio/AudioOutput.h"

#include <memory>

class QAudioSink;
class QString;

namespace velmora {

class AudioMixer;
class Clock;

// The sound-card output: Qt's QAudioSink on the default device pulls the mix in pull mode, a small chunk at a time
// on the user-interface thread, so the players move on exactly as far as the device has asked for.
class QtAudioSinkOutput final : public AudioOutput {
public:
    explicit QtAudioSinkOutput(AudioMixer& mixer);
    ~QtAudioSinkOutput() override;
    QtAudioSinkOutput(const QtAudioSinkOutput&) = delete;
    QtAudioSinkOutput& operator=(const QtAudioSinkOutput&) = delete;

    // Opens the default output device at 48 kHz stereo (float, else 16-bit); fails with the reason when there is no
    // device or it refuses the format or the stream.
    AudioResult start() override;
    // Closes the device; the players stay where the last chunk left them.
    void stop() override;

private:
    class MixerDevice;

    AudioMixer& m_mixer;
    std::unique_ptr<MixerDevice> m_device;
    std::unique_ptr<QAudioSink> m_sink;
};

// The game's output: the sound card when one opens, otherwise the null output on `clock`, so that the game runs the
// same with or without sound. When the card fails, `reason` (if given) receives why.
std::unique_ptr<AudioOutput> StartAudioOutput(AudioMixer& mixer, const Clock& clock, QString* reason = nullptr);

} // namespace velmora
