#pragma once

#include "game/AssetNames.h"
#include "game/Controls.h"
#include "game/state/IconPressState.h"

#include <QLatin1StringView>

#include <array>
#include <cstddef>

namespace velmora {

// Which set of slots around the doll places an icon; the dialog icons are placed per overlay instead, the history's
// icons in the view's top corners.
enum class IconSlotSet { None, Panel, Settings };

// Slots as fractions of the doll layer, from its centre. The four top slots are shared by the panel and settings sets.
inline constexpr double SlotFarLeftX = -0.3;
inline constexpr double SlotLeftX = -0.1;
inline constexpr double SlotRightX = 0.1;
inline constexpr double SlotFarRightX = 0.3;
inline constexpr double SlotTopY = 0.15;
inline constexpr double PhotoSlotY = 0.85;
inline constexpr double ToolsSlotY = 0.45;
// The kept pictures' icons stand across from the photo and the tools icons, clear of the doll's face: the save icon
// low on the right, the gallery on the left at the tools icon's height.
inline constexpr double SavePictureSlotX = SlotFarRightX;
inline constexpr double SavePictureSlotY = PhotoSlotY;
inline constexpr double GallerySlotX = SlotFarLeftX;
inline constexpr double GallerySlotY = ToolsSlotY;

// How an icon answers a press: the whole press protocol; the answer icons, whose release is the overlay's answer and
// whose leave puts the dialog icons back in place; the sound icon's reduced protocol (no identifier, no hit-test or
// lips changes, no drag, no leave); or not at all (the about picture).
enum class IconPressKind { Full, Answer, Reduced, None };

// What a click must pass before the icon's registered click runs: the tap test (a quick tap while nothing is busy;
// for an icon that flies with the panel, also not while it flies: a second quick tap, whose press the guard drops,
// would still click a flying icon, whose flight's end would then show it over what it opened); only that nothing is busy (the sound icon, whose
// press has its own guard); nothing (the privacy icon, a grown-up's button); or there is no click at all (the answer
// icons answer on their release, the about picture takes no tap).
enum class IconTapRule { NoClick, TapTest, NotBusy, Always };

// Everything the game knows about one icon, in one row; what a row leaves out is false, 0 or none.
struct IconEntry {
    RectangleNode* Controls::*Icon = nullptr;
    PathAnimation* Controls::*Flight = nullptr; // the path it flies along with the tool panel
    int Id = 0; // the value PressedIcon takes at its press; 0: it has none
    IconPressKind Press = IconPressKind::None;
    IconTapRule Tap = IconTapRule::NoClick;
    bool TogglesLips = false; // its press stops the lips taking the pointer, its release lets them again
    bool Drags = false; // it follows the finger while held
    bool KeepsHome = false; // its release makes its resting place its new home
    bool HitTestAtCreation = false; // it takes the pointer from the start, before any release opened the tool layer
    IconSlotSet SlotSet = IconSlotSet::None;
    double SlotX = 0; // slot centre, for the icons a slot set places
    double SlotY = 0;
    bool LayoutSetsHome = false; // each layout writes its slot into its home record
    bool FliesWithPanel = false; // it flies out of the tools icon when the panel opens and back in when it closes
    QLatin1StringView Picture {}; // its start-up picture; empty for the about picture, which comes when shown
    int LoadRank = 0; // its place in the start-up load, whose order decides which missing picture's warning stays up
};

inline constexpr std::size_t IconCount = 19;

// Every icon, in the order of the press protocol, then the about picture, which the icon steps treat alike.
inline constexpr std::array<IconEntry, IconCount> IconTable { {
    { .Icon = &Controls::BlackSkinIconRectangle,
        .Flight = &Controls::BlackSkinIconRectanglePathAnimation,
        .Id = BlackSkinIconId,
        .Press = IconPressKind::Full,
        .Tap = IconTapRule::TapTest,
        .TogglesLips = true,
        .Drags = true,
        .KeepsHome = true,
        .SlotSet = IconSlotSet::Panel,
        .SlotX = SlotFarLeftX,
        .SlotY = SlotTopY,
        .LayoutSetsHome = true,
        .FliesWithPanel = true,
        .Picture = assets::ColoredSkinOffIcon,
        .LoadRank = 3 },
    { .Icon = &Controls::ColoredHairIconRectangle,
        .Flight = &Controls::ColoredHairIconRectanglePathAnimation,
        .Id = ColoredHairIconId,
        .Press = IconPressKind::Full,
        .Tap = IconTapRule::TapTest,
        .TogglesLips = true,
        .Drags = true,
        .KeepsHome = true,
        .SlotSet = IconSlotSet::Panel,
        .SlotX = SlotLeftX,
        .SlotY = SlotTopY,
        .LayoutSetsHome = true,
        .FliesWithPanel = true,
        .Picture = assets::ColoredHairOffIcon,
        .LoadRank = 4 },
    { .Icon = &Controls::ColoredEyeIconRectangle,
        .Flight = &Controls::ColoredEyeIconRectanglePathAnimation,
        .Id = ColoredEyeIconId,
        .Press = IconPressKind::Full,
        .Tap = IconTapRule::TapTest,
        .TogglesLips = true,
        .Drags = true,
        .KeepsHome = true,
        .SlotSet = IconSlotSet::Panel,
        .SlotX = SlotRightX,
        .SlotY = SlotTopY,
        .LayoutSetsHome = true,
        .FliesWithPanel = true,
        .Picture = assets::ColoredEyesOffIcon,
        .LoadRank = 5 },
    { .Icon = &Controls::SettingsIconRectangle,
        .Flight = &Controls::SettingsIconRectanglePathAnimation,
        .Id = SettingsIconId,
        .Press = IconPressKind::Full,
        .Tap = IconTapRule::TapTest,
        .TogglesLips = true,
        .Drags = true,
        .KeepsHome = true,
        .SlotSet = IconSlotSet::Panel,
        .SlotX = SlotFarRightX,
        .SlotY = SlotTopY,
        .LayoutSetsHome = true,
        .FliesWithPanel = true,
        .Picture = assets::SettingsIcon,
        .LoadRank = 6 },
    { .Icon = &Controls::TakePhotoIconRectangle,
        .Flight = &Controls::TakePhotoIconRectanglePathAnimation,
        .Id = TakePhotoIconId,
        .Press = IconPressKind::Full,
        .Tap = IconTapRule::TapTest,
        .TogglesLips = true,
        .Drags = true,
        .KeepsHome = true,
        .SlotSet = IconSlotSet::Panel,
        .SlotX = SlotFarLeftX,
        .SlotY = PhotoSlotY,
        .LayoutSetsHome = true,
        .FliesWithPanel = true,
        .Picture = assets::CameraPhotoIcon,
        .LoadRank = 9 },
    { .Icon = &Controls::CameraIconRectangle,
        .Flight = &Controls::CameraIconRectanglePathAnimation,
        .Id = CameraIconId,
        .Press = IconPressKind::Full,
        .Tap = IconTapRule::TapTest,
        .TogglesLips = true,
        .KeepsHome = true,
        .SlotSet = IconSlotSet::Settings,
        .SlotX = SlotRightX,
        .SlotY = SlotTopY,
        .LayoutSetsHome = true,
        .Picture = assets::CameraIconOff,
        .LoadRank = 8 },
    { .Icon = &Controls::ToolsIconRectangle,
        .Flight = &Controls::ToolsIconRectanglePathAnimation,
        .Id = ToolsIconId,
        .Press = IconPressKind::Full,
        .Tap = IconTapRule::TapTest,
        .TogglesLips = true,
        .Drags = true,
        .HitTestAtCreation = true,
        .SlotSet = IconSlotSet::Panel,
        .SlotX = SlotFarRightX,
        .SlotY = ToolsSlotY,
        .Picture = assets::ToolsIconClosed,
        .LoadRank = 7 },
    { .Icon = &Controls::AboutIconRectangle,
        .Flight = &Controls::AboutIconRectanglePathAnimation,
        .Id = AboutIconId,
        .Press = IconPressKind::Full,
        .Tap = IconTapRule::TapTest,
        .SlotSet = IconSlotSet::Settings,
        .SlotX = SlotFarLeftX,
        .SlotY = SlotTopY,
        .Picture = assets::AboutIcon,
        .LoadRank = 0 },
    { .Icon = &Controls::PrivacyIconRectangle,
        .Flight = &Controls::PrivacyIconRectanglePathAnimation,
        .Id = PrivacyIconId,
        .Press = IconPressKind::Full,
        .Tap = IconTapRule::Always,
        .Picture = assets::PrivacyIcon,
        .LoadRank = 1 },
    { .Icon = &Controls::SwitchFrontAndBackCameraIconRectangle,
        .Flight = &Controls::SwitchFrontAndBackCameraIconRectanglePathAnimation,
        .Id = SwitchCameraIconId,
        .Press = IconPressKind::Full,
        .Tap = IconTapRule::TapTest,
        .SlotSet = IconSlotSet::Settings,
        .SlotX = SlotFarRightX,
        .SlotY = SlotTopY,
        .LayoutSetsHome = true,
        .Picture = assets::CameraFrontIcon,
        .LoadRank = 2 },
    { .Icon = &Controls::YesIconRectangle,
        .Flight = &Controls::YesIconRectanglePathAnimation,
        .Id = YesIconId,
        .Press = IconPressKind::Answer,
        .HitTestAtCreation = true,
        .Picture = assets::AnswerYesIcon,
        .LoadRank = 11 },
    { .Icon = &Controls::NoIconRectangle,
        .Flight = &Controls::NoIconRectanglePathAnimation,
        .Id = NoIconId,
        .Press = IconPressKind::Answer,
        .HitTestAtCreation = true,
        .Picture = assets::AnswerNoIcon,
        .LoadRank = 12 },
    { .Icon = &Controls::SoundMuteIconRectangle,
        .Flight = &Controls::SoundMuteIconRectanglePathAnimation,
        .Press = IconPressKind::Reduced,
        .Tap = IconTapRule::NotBusy,
        .SlotSet = IconSlotSet::Settings,
        .SlotX = SlotLeftX,
        .SlotY = SlotTopY,
        .Picture = assets::SoundOnIcon,
        .LoadRank = 13 },
    { .Icon = &Controls::SavePictureIconRectangle,
        .Flight = &Controls::SavePictureIconRectanglePathAnimation,
        .Id = SavePictureIconId,
        .Press = IconPressKind::Full,
        .Tap = IconTapRule::TapTest,
        .TogglesLips = true,
        .Drags = true,
        .KeepsHome = true,
        .SlotSet = IconSlotSet::Panel,
        .SlotX = SavePictureSlotX,
        .SlotY = SavePictureSlotY,
        .LayoutSetsHome = true,
        .FliesWithPanel = true,
        .Picture = assets::SavePictureIcon,
        .LoadRank = 14 },
    { .Icon = &Controls::GalleryIconRectangle,
        .Flight = &Controls::GalleryIconRectanglePathAnimation,
        .Id = GalleryIconId,
        .Press = IconPressKind::Full,
        .Tap = IconTapRule::TapTest,
        .TogglesLips = true,
        .Drags = true,
        .KeepsHome = true,
        .SlotSet = IconSlotSet::Panel,
        .SlotX = GallerySlotX,
        .SlotY = GallerySlotY,
        .LayoutSetsHome = true,
        .FliesWithPanel = true,
        .Picture = assets::GalleryIcon,
        .LoadRank = 15 },
    { .Icon = &Controls::UndoIconRectangle,
        .Flight = &Controls::UndoIconRectanglePathAnimation,
        .Id = UndoIconId,
        .Press = IconPressKind::Full,
        .Tap = IconTapRule::TapTest,
        .Picture = assets::UndoIcon,
        .LoadRank = 16 },
    { .Icon = &Controls::RedoIconRectangle,
        .Flight = &Controls::RedoIconRectanglePathAnimation,
        .Id = RedoIconId,
        .Press = IconPressKind::Full,
        .Tap = IconTapRule::TapTest,
        .Picture = assets::RedoIcon,
        .LoadRank = 17 },
    { .Icon = &Controls::DiceIconRectangle,
        .Flight = &Controls::DiceIconRectanglePathAnimation,
        .Id = DiceIconId,
        .Press = IconPressKind::Full,
        .Tap = IconTapRule::TapTest,
        .Picture = assets::DiceIcon,
        .LoadRank = 18 },
    { .Icon = &Controls::AboutRectangle, .Flight = &Controls::AboutRectanglePathAnimation, .LoadRank = 10 },
} };

// The icon rectangles of `ui`, in the table's order.
std::array<RectangleNode*, IconCount> IconRectangles(const Controls& ui);
// Their path animations, in the same order.
std::array<PathAnimation*, IconCount> IconFlights(const Controls& ui);
// The number of `entry`, which must be one of the table's rows.
constexpr std::size_t RowOf(const IconEntry& entry)
{
    return static_cast<std::size_t>(&entry - IconTable.data());
}
// The table's rows in the order of the start-up load.
std::array<const IconEntry*, IconCount> IconsInLoadOrder();

} // namespace velmora
