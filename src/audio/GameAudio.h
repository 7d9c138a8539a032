#pragma once

#include "game/SoundNames.h"

#include <QLatin1StringView>
#include <QString>

#include <cstdint>

namespace velmora {

class GameContext;
struct AudioPlayers;

// The music while an effect plays: a music volume above this is lowered to it.
inline constexpr double EffectMusicVolume = 0.8;
// What the heartbeat gives back to lowered music per tick once the effect track has played out.
inline constexpr double MusicRestoreStep = 0.05;
// A segment is cut this long before its nominal end.
inline constexpr std::int64_t EffectCutMs = 100;

// The game's music and sound effects: the 10 ms heartbeat that starts and ends effect segments, brings the music
// back up after an effect and loops it, and the handlers of the two volume bars and the mute icon. Holds nothing
// across events: volumes, the pending request and the segment table live in the GameState, the players are the form's.
// A sound file that is missing or unreadable is named in the warning callout and stays silent; play goes on.
class GameAudio {
public:
    GameAudio(const GameContext& context, AudioPlayers& players)
        : m_context(context)
        , m_players(players)
    {
    }

    // Binds the heartbeat, the two volume bars and the mute icon.
    void Bind() const;

    // Form creation: both volumes 1.0 and not muted, both bars 0 … 1 set silently to them, the effect bar reporting
    // only on release, both players at those volumes, the heartbeat off.
    void SetUpAudio() const;
    // The start tap: loads the music, plays it from the start at MusicVolume and starts the heartbeat.
    void StartMusic() const;
    // The start tap, after StartMusic: loads the effect track, at 0, at EffectsVolume, without playing it.
    void PrepareEffectPlayer() const;
    // The start-up load: reads the segment boundaries; what cannot be read stays 0.
    void LoadEffectSegmentTable() const;

    // The heartbeat tick: a pending effect starts and ends the tick; otherwise the effect-end check, the music restore
    // and the loop, in that order.
    void BackgroundMusicTimerTimer() const;
    // Heartbeat step 1: lowers the music, plays the requested segment from its start, starts EffectStopwatch.
    void StartPendingEffect() const;
    // Heartbeat step 2: stops the effect player once the segment's time is over and puts back a pressed page arrow.
    void EffectEndCheck() const;

    // The music bar moved: the music follows it, and the mute state follows both volumes.
    void BackgroundMusicVolumeTrackBarChange() const;
    // The effect bar was released: the effects follow it, the mute state follows, and the lips play a sample kiss.
    void SoundEffectsVolumeTrackBarChange() const;
    // The mute icon: silences both volumes keeping them, or brings them back (a kept 0 comes back as 1.0).
    void SoundMuteIconRectangleClick() const;

    // Puts both players and both bars (silently) on MusicVolume and EffectsVolume, and the mute icon on SoundMuted:
    // for volumes the game set itself (saved ones at start, the settings overlay's No).
    void ShowVolumes() const;
    // The mute icon shows the sound off or on.
    void ShowMuteIcon(bool muted) const;

private:
    void RestoreMusicVolume() const;
    void LoopMusic() const;
    void RestorePageArrow() const;
    // Sets the volume, its player and its bar (silently) together.
    void SetMusicVolume(double volume) const;
    void SetEffectsVolume(double volume) const;
    void FollowVolumesWithMuteState() const;
    void WarnAboutSoundFile(QLatin1StringView fileName, const QString& reason) const;

    const GameContext& m_context;
    AudioPlayers& m_players;
};

} // namespace velmora
