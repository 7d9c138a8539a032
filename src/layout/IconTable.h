#pragma once

#include "assets/AssetNames.h"
#include "game/Controls.h"
#include "layout/IconPressState.h"

#include <QLatin1StringView>

#include <array>
#include <cstddef>

namespace velmora {

// Which set of slots around the doll places an icon; the dialog icons are placed per overlay instead.
enum class IconSlotSet { None, Panel, Settings };

// Slots as fractions of the doll layer, from its centre. The four top slots are shared by the panel and settings sets.
inline constexpr double SlotFarLeftX = -0.3;
inline constexpr double SlotLeftX = -0.1;
inline constexpr double SlotRightX = 0.1;
inline constexpr double SlotFarRightX = 0.3;
inline constexpr double SlotTopY = 0.15;
inline constexpr double PhotoSlotY = 0.85;
inline constexpr double ToolsSlotY = 0.45;

// Everything the game knows about one icon, in one row.
struct IconEntry {
    RectangleNode* Controls::*Icon;
    PathAnimation* Controls::*Flight; // the path it flies along with the tool panel
    int Id; // the value PressedIcon takes at its press; 0: it has none
    bool TogglesLips; // its press stops the lips taking the pointer, its release lets them again
    bool Drags; // it follows the finger while held
    bool KeepsHome; // its release makes its resting place its new home
    bool HitTestAtCreation; // it takes the pointer from the start, before any release opened the tool layer
    IconSlotSet SlotSet;
    double SlotX; // slot centre, for the icons a slot set places
    double SlotY;
    bool LayoutSetsHome; // each layout writes its slot into its home record
    QLatin1StringView Picture; // its start-up picture; empty for the about picture, which comes when shown
    int LoadRank; // its place in the start-up load, whose order decides which missing picture's warning stays up
};

inline constexpr std::size_t IconCount = 14;

// Every icon, in the order of the press protocol, then the about picture, which the icon steps treat alike.
inline constexpr std::array<IconEntry, IconCount> IconTable { {
    { &Controls::BlackSkinIconRectangle, &Controls::BlackSkinIconRectanglePathAnimation, BlackSkinIconId, true, true,
        true, false, IconSlotSet::Panel, SlotFarLeftX, SlotTopY, true, assets::ColoredSkinOffIcon, 3 },
    { &Controls::ColoredHairIconRectangle, &Controls::ColoredHairIconRectanglePathAnimation, ColoredHairIconId, true,
        true, true, false, IconSlotSet::Panel, SlotLeftX, SlotTopY, true, assets::ColoredHairOffIcon, 4 },
    { &Controls::ColoredEyeIconRectangle, &Controls::ColoredEyeIconRectanglePathAnimation, ColoredEyeIconId, true, true,
        true, false, IconSlotSet::Panel, SlotRightX, SlotTopY, true, assets::ColoredEyesOffIcon, 5 },
    { &Controls::SettingsIconRectangle, &Controls::SettingsIconRectanglePathAnimation, SettingsIconId, true, true, true,
        false, IconSlotSet::Panel, SlotFarRightX, SlotTopY, true, assets::SettingsIcon, 6 },
    { &Controls::TakePhotoIconRectangle, &Controls::TakePhotoIconRectanglePathAnimation, TakePhotoIconId, true, true,
        true, false, IconSlotSet::Panel, SlotFarLeftX, PhotoSlotY, true, assets::CameraPhotoIcon, 9 },
    { &Controls::CameraIconRectangle, &Controls::CameraIconRectanglePathAnimation, CameraIconId, true, false, true,
        false, IconSlotSet::Settings, SlotRightX, SlotTopY, true, assets::CameraIconOff, 8 },
    { &Controls::ToolsIconRectangle, &Controls::ToolsIconRectanglePathAnimation, ToolsIconId, true, true, false, true,
        IconSlotSet::Panel, SlotFarRightX, ToolsSlotY, false, assets::ToolsIconClosed, 7 },
    { &Controls::AboutIconRectangle, &Controls::AboutIconRectanglePathAnimation, AboutIconId, false, false, false,
        false, IconSlotSet::Settings, SlotFarLeftX, SlotTopY, false, assets::AboutIcon, 0 },
    { &Controls::PrivacyIconRectangle, &Controls::PrivacyIconRectanglePathAnimation, PrivacyIconId, false, false, false,
        false, IconSlotSet::None, 0, 0, false, assets::PrivacyIcon, 1 },
    { &Controls::SwitchFrontAndBackCameraIconRectangle, &Controls::SwitchFrontAndBackCameraIconRectanglePathAnimation,
        SwitchCameraIconId, false, false, false, false, IconSlotSet::Settings, SlotFarRightX, SlotTopY, true,
        assets::CameraFrontIcon, 2 },
    { &Controls::YesIconRectangle, &Controls::YesIconRectanglePathAnimation, YesIconId, false, false, false, true,
        IconSlotSet::None, 0, 0, false, assets::AnswerYesIcon, 11 },
    { &Controls::NoIconRectangle, &Controls::NoIconRectanglePathAnimation, NoIconId, false, false, false, true,
        IconSlotSet::None, 0, 0, false, assets::AnswerNoIcon, 12 },
    { &Controls::SoundMuteIconRectangle, &Controls::SoundMuteIconRectanglePathAnimation, 0, false, false, false, false,
        IconSlotSet::Settings, SlotLeftX, SlotTopY, false, assets::SoundOnIcon, 13 },
    { &Controls::AboutRectangle, &Controls::AboutRectanglePathAnimation, 0, false, false, false, false,
        IconSlotSet::None, 0, 0, false, {}, 10 },
} };

// The icon rectangles of `ui`, in the table's order.
std::array<RectangleNode*, IconCount> IconRectangles(const Controls& ui);
// Their path animations, in the same order.
std::array<PathAnimation*, IconCount> IconFlights(const Controls& ui);
// The table's rows in the order of the start-up load.
std::array<const IconEntry*, IconCount> IconsInLoadOrder();

} // namespace velmora
