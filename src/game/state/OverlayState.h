#pragma once

namespace velmora {

// What the tool layer shows. Handlers compare against these numbers, so they never change: the exit question is 9.
inline constexpr int osStart = 0;
inline constexpr int osPlay = 1;
inline constexpr int osSettings = 2;
inline constexpr int osAbout = 3;
inline constexpr int osExitConfirm = 9;
inline constexpr int osGrownUp = 10;

// The overlays' share of the GameState: which overlay is up, the warning callout's clock, the exit question and the
// settings overlay's snapshot (its two volumes are the audio's SavedMusicVolume and SavedEffectsVolume).
struct OverlaysState {
    int OverlayState = osStart;
    int WarningTickCount = 0;
    int WarningDurationTicks = 0;
    bool ExitConfirmed = false;
    int ExitPromptShown = 0;
    // The settings overlay was up when the exit question came, so No brings it back.
    bool SettingsWasVisible = false;
    // Taken when the settings overlay opens, so that No can put the sound back as it was.
    bool SettingsMutedSnapshot = false;
};

} // namespace velmora
