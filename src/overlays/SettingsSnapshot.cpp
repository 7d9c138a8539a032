#include "overlays/SettingsSnapshot.h"

#include "game/GameState.h"

namespace velmora {

void TakeSettingsSnapshot(GameState& state)
{
    state.CameraSettingsChanged = false;
    state.SettingsMutedSnapshot = state.SoundMuted;
    // The same two values the mute icon keeps: opening the overlay while muted keeps the silent ones.
    state.SavedMusicVolume = state.MusicVolume;
    state.SavedEffectsVolume = state.EffectsVolume;
}

void PutBackSettingsSnapshot(GameState& state)
{
    state.SoundMuted = state.SettingsMutedSnapshot;
    if (state.SoundMuted) {
        state.SavedMusicVolume = 0;
        state.SavedEffectsVolume = 0;
    }
    state.MusicVolume = state.SavedMusicVolume;
    state.EffectsVolume = state.SavedEffectsVolume;
}

} // namespace velmora
