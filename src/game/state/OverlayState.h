#pragma once

namespace velmora {

// What the tool layer shows. The numbers are the ones the game has always used: the exit question is 9.
enum class OverlayKind { Start = 0, Play = 1, Settings = 2, About = 3, ExitConfirm = 9, GrownUp = 10 };

inline constexpr OverlayKind osStart = OverlayKind::Start;
inline constexpr OverlayKind osPlay = OverlayKind::Play;
inline constexpr OverlayKind osSettings = OverlayKind::Settings;
inline constexpr OverlayKind osAbout = OverlayKind::About;
inline constexpr OverlayKind osExitConfirm = OverlayKind::ExitConfirm;
inline constexpr OverlayKind osGrownUp = OverlayKind::GrownUp;

// The overlays' share of the GameState: which overlay is up, the warning callout's clock, the exit question and the
// settings overlay's snapshot (its two volumes are the audio's SavedMusicVolume and SavedEffectsVolume).
struct OverlaysState {
    OverlayKind OverlayState = osStart;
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
