#include "shell/QtAudioSinkOutput.h"

#include "audio/AudioFormat.h"
#include "audio/AudioMixer.h"
#include "audio/NullAudioOutput.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>
#include <QTimer>

#include <cmath>

namespace velmora {

namespace {

// What the device may hold ahead of the speaker. Topped up every feed, it never runs dry, and a new sound is heard
// at most this long after it reached the buffer.
constexpr qint64 kSinkBufferMicroseconds = 30'000;
// How often the buffer is topped up. The device frees room in steps of several milliseconds anyway, and the
// wake-ups, not the mixing, are what this costs: 10 ms gave the same latency as 5 ms.
constexpr int kFeedIntervalMs = 10;
constexpr float kPcm16Scale = 32767.0f;

} // namespace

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

    m_sampleFormat = format.sampleFormat();
    m_sink = std::make_unique<QAudioSink>(device, format);
    m_sink->setBufferSize(format.bytesForDuration(kSinkBufferMicroseconds));
    m_device = m_sink->start();
    if (!m_device || m_sink->error() != QAudio::NoError) {
        const int error = m_sink->error();
        stop();
        return AudioResult::failure(QStringLiteral("%1 could not be opened (error %2)").arg(device.description()).arg(error));
    }
    m_feedTimer = std::make_unique<QTimer>();
    m_feedTimer->setTimerType(Qt::PreciseTimer);
    m_feedTimer->setInterval(kFeedIntervalMs);
    QObject::connect(m_feedTimer.get(), &QTimer::timeout, [this] { feed(); });
    m_feedTimer->start();
    feed();
    return AudioResult::success();
}

void QtAudioSinkOutput::stop()
{
    m_feedTimer.reset();
    if (m_sink)
        m_sink->stop();
    m_device = nullptr;
    m_sink.reset();
}

void QtAudioSinkOutput::feed()
{
    const bool isFloat = m_sampleFormat == QAudioFormat::Float;
    const qint64 bytesPerFrame = kOutputChannels * (isFloat ? qint64(sizeof(float)) : qint64(sizeof(qint16)));
    const qint64 frames = m_sink->bytesFree() / bytesPerFrame;
    if (frames <= 0)
        return;
    m_mix.resize(static_cast<std::size_t>(frames * kOutputChannels));
    m_mixer.render(m_mix);
    const char* bytes = reinterpret_cast<const char*>(m_mix.data());
    if (!isFloat) {
        m_pcm16.resize(m_mix.size());
        for (std::size_t i = 0; i < m_mix.size(); ++i)
            m_pcm16[i] = static_cast<qint16>(std::lrint(m_mix[i] * kPcm16Scale));
        bytes = reinterpret_cast<const char*>(m_pcm16.data());
    }
    m_device->write(bytes, frames * bytesPerFrame);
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
