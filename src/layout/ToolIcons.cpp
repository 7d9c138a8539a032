/*
 * Sizes and centres the icons of one slot set by filtering a shared table, so the tool layer and
 * the doll layer must already have their frames for this pass: icon height comes from the first
 * and slot positions from the second.
 */
#include "layout/ToolIcons.h"

#include "game/GameContext.h"
#include "game/IconTable.h"
#include "game/LayoutConstants.h"
#include "layout/PictureSizing.h"
#include "layout/Placement.h"
#include "platform/Nodes.h"

namespace velmora {

namespace {

void PlaceIcons(const GameContext& context, IconSlotSet set)
{
    const Controls& ui = context.controls;
    const double iconHeight = ui.ToolsLayer3D->height() * layout::IconHeightFraction;
    for (const IconEntry& entry : IconTable) {
        if (entry.SlotSet != set)
            continue;
        Node& icon = *(ui.*entry.Icon);
        FitPictureHeight(icon, iconHeight);
        CentreAt(icon, DollSlot(*ui.OutputImageLayer3D, entry.SlotX, entry.SlotY));
        if (!entry.LayoutSetsHome)
            continue;
        IconPressState& home = context.state.IconPress[static_cast<std::size_t>(entry.Id)];
        // These are taken after centring, since the centre is derived from the icon's placed edge:
        // an icon at x 100 that is 40 wide gets HomeX 100 and CentreX 120.
        home.HomeX = static_cast<float>(icon.x());
        home.HomeY = static_cast<float>(icon.y());
        home.CentreX = static_cast<float>(home.HomeX + icon.width() / 2);
        home.CentreY = static_cast<float>(home.HomeY + icon.height() / 2);
    }
}

} // namespace

void PlaceToolIcons(const GameContext& context)
{
    PlaceIcons(context, IconSlotSet::Panel);
}

void PlaceSettingsIcons(const GameContext& context)
{
    PlaceIcons(context, IconSlotSet::Settings);
}

} // namespace velmora
