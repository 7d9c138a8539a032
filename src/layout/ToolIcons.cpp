#include "layout/ToolIcons.h"

#include "app/GameContext.h"
#include "layout/LayoutConstants.h"
#include "layout/PictureSizing.h"
#include "layout/Placement.h"
#include "platform/Nodes.h"

#include <array>

namespace velmora {

namespace {

// An icon's place around the doll, and the identifier of its home record (0: it keeps none).
struct IconSlot {
    RectangleNode* Controls::*icon;
    double fx;
    double fy;
    int homeId;
};

// The four top slots are shared by the panel set and the settings set.
constexpr double SlotFarLeftX = -0.3;
constexpr double SlotLeftX = -0.1;
constexpr double SlotRightX = 0.1;
constexpr double SlotFarRightX = 0.3;
constexpr double SlotTopY = 0.15;
constexpr double PhotoSlotY = 0.85;
constexpr double ToolsSlotY = 0.45;

constexpr std::array<IconSlot, 6> ToolIconSlots { {
    { &Controls::BlackSkinIconRectangle, SlotFarLeftX, SlotTopY, BlackSkinIconId },
    { &Controls::ColoredHairIconRectangle, SlotLeftX, SlotTopY, ColoredHairIconId },
    { &Controls::ColoredEyeIconRectangle, SlotRightX, SlotTopY, ColoredEyeIconId },
    { &Controls::SettingsIconRectangle, SlotFarRightX, SlotTopY, SettingsIconId },
    { &Controls::TakePhotoIconRectangle, SlotFarLeftX, PhotoSlotY, TakePhotoIconId },
    { &Controls::ToolsIconRectangle, SlotFarRightX, ToolsSlotY, 0 },
} };

constexpr std::array<IconSlot, 4> SettingsIconSlots { {
    { &Controls::AboutIconRectangle, SlotFarLeftX, SlotTopY, 0 },
    { &Controls::SoundMuteIconRectangle, SlotLeftX, SlotTopY, 0 },
    { &Controls::CameraIconRectangle, SlotRightX, SlotTopY, CameraIconId },
    { &Controls::SwitchFrontAndBackCameraIconRectangle, SlotFarRightX, SlotTopY, SwitchCameraIconId },
} };

template <std::size_t N> void PlaceIcons(const GameContext& context, const std::array<IconSlot, N>& iconSlots)
{
    const Controls& ui = context.controls;
    const double iconHeight = ui.ToolsLayer3D->height() * layout::IconHeightFraction;
    for (const IconSlot& slot : iconSlots) {
        Node& icon = *(ui.*slot.icon);
        FitPictureHeight(icon, iconHeight);
        CentreAt(icon, DollSlot(*ui.OutputImageLayer3D, slot.fx, slot.fy));
        if (slot.homeId == 0)
            continue;
        IconPressState& home = context.state.IconPress[static_cast<std::size_t>(slot.homeId)];
        home.HomeX = static_cast<float>(icon.x());
        home.HomeY = static_cast<float>(icon.y());
        home.CentreX = static_cast<float>(home.HomeX + icon.width() / 2);
        home.CentreY = static_cast<float>(home.HomeY + icon.height() / 2);
    }
}

} // namespace

void PlaceToolIcons(const GameContext& context)
{
    PlaceIcons(context, ToolIconSlots);
}

void PlaceSettingsIcons(const GameContext& context)
{
    PlaceIcons(context, SettingsIconSlots);
}

} // namespace velmora
