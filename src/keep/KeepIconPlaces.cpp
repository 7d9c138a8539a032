#include "keep/KeepIconPlaces.h"

#include "game/GameContext.h"
#include "layout/PictureSizing.h"
#include "platform/Nodes.h"

#include <algorithm>

namespace velmora {

namespace {

// Icon height as a share of a side of the view, and the least a finger needs, in view pixels.
constexpr double KeepIconHeightFraction = 0.11;
constexpr double KeepIconLeastSide = 52;
// The gap to the view's edges and between the two arrows, as a share of the icon's height.
constexpr double EdgeGapShare = 0.25;

} // namespace

double KeepIconSide(double viewSide)
{
    return std::max(viewSide * KeepIconHeightFraction, KeepIconLeastSide);
}

void PlaceKeepIcons(const GameContext& context)
{
    const GameState& state = context.state;
    const Controls& ui = context.controls;
    ui.KeepIconsLayout->setSize(state.ViewWidth, state.ViewHeight);
    // Taken from the shorter side: in a tall window the height would grow them down onto the panel's top icons.
    const double shorter = std::min(state.ViewWidth, state.ViewHeight);
    const double side = KeepIconSide(shorter);
    for (RectangleNode* icon : { ui.UndoIconRectangle, ui.RedoIconRectangle, ui.DiceIconRectangle })
        FitPictureHeight(*icon, side);
    const double gap = side * EdgeGapShare;
    ui.UndoIconRectangle->setPosition({ gap, gap });
    ui.RedoIconRectangle->setPosition({ gap * 2 + ui.UndoIconRectangle->width(), gap });
    ui.DiceIconRectangle->setPosition({ state.ViewWidth - gap - ui.DiceIconRectangle->width(), gap });
}

} // namespace velmora
