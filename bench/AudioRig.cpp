/*
 * Wires the game's form, heartbeat timer and sound players together, then opens an output on the
 * players' mixer before starting the music.
 */
#include "AudioRig.h"

#include "DefaultContent.h"

#include "app/FormDesign.h"
#include "audio/NullAudioOutput.h"
#include "platform/Clock.h"
#include "shell/QtAudioSinkOutput.h"

namespace velmora::bench {

AudioRig::AudioRig()
{
    BuildFormDesign(m_scene, m_clock, m_controls, m_timers);
    // The services take the context in their constructor, so the context can only be pointed back
    // at them here.
    m_context.Services = &m_services;
    m_state.SoundsFolder = ProgramLocations(m_home.path()).SoundsFolder;
    m_controls.BackgroundMusicTimer->onTimer = [this] {
        // Runs before the hook, so the hook sees the state this tick left, such as an effect
        // request already taken up.
        m_audio.BackgroundMusicTimerTimer();
        if (m_afterHeartbeat)
            m_afterHeartbeat();
    };
    m_audio.SetUpAudio();
    m_audio.LoadEffectSegmentTable();
}

AudioRig::~AudioRig() = default;

AudioResult AudioRig::start(OutputKind kind)
{
    if (kind == OutputKind::SoundCard)
        m_output = std::make_unique<QtAudioSinkOutput>(m_players.Mixer);
    else
        m_output = std::make_unique<NullAudioOutput>(m_players.Mixer, m_clock);
    const AudioResult started = m_output->start();
    if (!started.ok())
        return started;
    m_audio.StartMusic();
    m_audio.PrepareEffectPlayer();
    // A duration of zero or less counts as a sound that did not load.
    if (m_players.BackgroundMusicMediaPlayer.duration() <= 0 || m_players.SoundEffectsMediaPlayer.duration() <= 0)
        return AudioResult::failure(QStringLiteral("the default sounds are missing"));
    return AudioResult::success();
}

} // namespace velmora::bench
