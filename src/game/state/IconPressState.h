#pragma once

#include <array>
#include <cstddef>

namespace velmora {

// Identifiers of the icons as PressedIcon stores them; 0 means none. The sound icon has none of its own.
inline constexpr int AboutIconId = 1;
inline constexpr int ColoredHairIconId = 2;
inline constexpr int ColoredEyeIconId = 3;
inline constexpr int CameraIconId = 4;
inline constexpr int SettingsIconId = 5;
inline constexpr int ToolsIconId = 6;
inline constexpr int BlackSkinIconId = 7;
inline constexpr int NoIconId = 8;
inline constexpr int YesIconId = 9;
inline constexpr int TakePhotoIconId = 10;
inline constexpr int SwitchCameraIconId = 11;
inline constexpr int PrivacyIconId = 12;
inline constexpr int SavePictureIconId = 13;
inline constexpr int GalleryIconId = 14;
inline constexpr int UndoIconId = 15;
inline constexpr int RedoIconId = 16;
inline constexpr int DiceIconId = 17;
inline constexpr std::size_t IconIdCount = 18;

// Where an icon rests and where its centre was last seen; single precision like the positions the icons fly to.
struct IconPressState {
    float HomeX = 0;
    float HomeY = 0;
    float CentreX = 0;
    float CentreY = 0;
    bool Dragged = false;
};

// One record per icon identifier; entry 0 belongs to the sound icon, which has no identifier of its own.
using IconPressStates = std::array<IconPressState, IconIdCount>;

// The icons' share of the GameState: their press records and whether the tool panel is open.
struct IconsState {
    // Home places and press records of the icons, by icon identifier.
    IconPressStates IconPress {};
    bool ToolsPanelOpen = false;
    // The sound icon's press was accepted and not yet let go; it keeps no identifier in PressedIcon to say so.
    bool SoundMuteIconHeld = false;
};

} // namespace velmora
