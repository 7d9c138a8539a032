#include "shell/QtAudioSinkOutput.h"

#include "audio/AudioFormat.h"
#include "audio/AudioMixer.h"
#include "audio/NullAudioOutput.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>

#include <cmath>
#include <cstring>
#include <vector>

namespace velmora {

namespace {

// What the device holds ahead of the speaker. Qt feeds it in 20 ms periods, so two periods is the least that
// never runs dry; with the 10 ms heartbeat an effect reaches the buffer within 30 ms of its request.
constexpr qint64 kSinkBufferMicroseconds = 40'000;
constexpr float kPcm16Scale = 32767.0f;

} // namespace

// The mix as an endless stream: every read renders exactly the frames asked for, silence when nothing plays, so
// the sink never sees an end and never idles.
class QtAudioSinkOutput::MixerDevice final : public QIODevice {
public:
    MixerDevice(AudioMixer& mixer, QAudioFormat::SampleFormat format)
        : m_mixer(mixer)
        , m_format(format)
    {
    }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return QIODevice::bytesAvailable() + bytesPerFrame() * kOutputSampleRate; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 frames = maxSize / bytesPerFrame();
        if (frames <= 0)
            return 0;
        m_mix.resize(static_cast<std::size_t>(frames * kOutputChannels));
        m_mixer.render(m_mix);
        if (m_format == QAudioFormat::Float) {
            std::memcpy(data, m_mix.data(), m_mix.size() * sizeof(float));
        } else {
            auto* out = reinterpret_cast<qint16*>(data);
            for (const float sample : m_mix)
                *out++ = static_cast<qint16>(std::lrint(sample * kPcm16Scale));
        }
        return frames * bytesPerFrame();
    }

    qint64 writeData(const char*, qint64) override { return -1; }

private:
    qint64 bytesPerFrame() const
    {
        return kOutputChannels * (m_format == QAudioFormat::Float ? qint64(sizeof(float)) : qint64(sizeof(qint16)));
    }

    AudioMixer& m_mixer;
    QAudioFormat::SampleFormat m_format;
    std::vector<float> m_mix;
};

QtAudioSinkOutput::QtAudioSinkOutput(AudioMixer& mixer)
    : m_mixer(mixer)
{
}

QtAudioSinkOutput::~QtAudioSinkOutput()
{
    stop();
}

AudioResult QtAudioSinkOutput::start()
{
    stop();
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return AudioResult::failure(QStringLiteral("no sound output device"));

    QAudioFormat format;
    format.setSampleRate(kOutputSampleRate);
    format.setChannelCount(kOutputChannels);
    format.setChannelConfig(QAudioFormat::ChannelConfigStereo);
    format.setSampleFormat(QAudioFormat::Float);
    if (!device.isFormatSupported(format))
        format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format))
        return AudioResult::failure(QStringLiteral("%1 does not play 48 kHz stereo").arg(device.description()));

    m_device = std::make_unique<MixerDevice>(m_mixer, format.sampleFormat());
    m_device->open(QIODevice::ReadOnly);
    m_sink = std::make_unique<QAudioSink>(device, format);
    m_sink->setBufferSize(format.bytesForDuration(kSinkBufferMicroseconds));
    m_sink->start(m_device.get());
    if (m_sink->error() != QAudio::NoError || m_sink->state() == QAudio::StoppedState) {
        const int error = m_sink->error();
        stop();
        return AudioResult::failure(QStringLiteral("%1 could not be opened (error %2)").arg(device.description()).arg(error));
    }
    return AudioResult::success();
}

void QtAudioSinkOutput::stop()
{
    if (m_sink)
        m_sink->stop();
    m_sink.reset();
    m_device.reset();
}

std::unique_ptr<AudioOutput> StartAudioOutput(AudioMixer& mixer, const Clock& clock, QString* reason)
{
    auto device = std::make_unique<QtAudioSinkOutput>(mixer);
    const AudioResult started = device->start();
    if (started.ok())
        return device;
    if (reason)
        *reason = started.reason;
    auto silent = std::make_unique<NullAudioOutput>(mixer, clock);
    silent->start();
    return silent;
}

} // namespace velmora
