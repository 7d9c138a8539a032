#pragma once

#include "audio/AudioOutput.h"

#include <QAudioFormat>

#include <memory>
#include <vector>

class QAudioSink;
class QIODevice;
class QString;
class QTimer;

namespace velmora {

class AudioMixer;
class Clock;

// The sound-card output: Qt's QAudioSink on the default device, fed in push mode. A precise timer on the
// user-interface thread tops the device's small buffer up with exactly the frames it has room for, so the players
// move on exactly as far as the device has taken, and a sound started by the heartbeat reaches the buffer at the
// next feed that finds room. (Qt's pull mode reads in fixed chunks of about 40 ms here, which doubled the latency.)
class QtAudioSinkOutput final : public AudioOutput {
public:
    explicit QtAudioSinkOutput(AudioMixer& mixer);
    ~QtAudioSinkOutput() override;
    QtAudioSinkOutput(const QtAudioSinkOutput&) = delete;
    QtAudioSinkOutput& operator=(const QtAudioSinkOutput&) = delete;

    // Opens the default output device at 48 kHz stereo (float, else 16-bit); fails with the reason when there is no
    // device or it refuses the format or the stream.
    AudioResult start() override;
    // Closes the device; the players stay where the last feed left them.
    void stop() override;

private:
    // Renders as many frames as the device has room for and hands them over.
    void feed();

    AudioMixer& m_mixer;
    QAudioFormat::SampleFormat m_sampleFormat = QAudioFormat::Float;
    std::unique_ptr<QAudioSink> m_sink;
    QIODevice* m_device = nullptr; // owned by the sink
    std::unique_ptr<QTimer> m_feedTimer;
    std::vector<float> m_mix;
    std::vector<qint16> m_pcm16;
};

// The game's output: the sound card when one opens, otherwise the null output on `clock`, so that the game runs the
// same with or without sound. When the card fails, `reason` (if given) receives why.
std::unique_ptr<AudioOutput> StartAudioOutput(AudioMixer& mixer, const Clock& clock, QString* reason = nullptr);

} // namespace velmora
