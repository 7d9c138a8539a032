#include "keep/KeepIconPlaces.h"

#include "game/GameContext.h"
#include "keep/KeepControls.h"
#include "layout/PictureSizing.h"
#include "platform/Nodes.h"

#include <algorithm>

namespace velmora {

namespace {

// The gap to the view's edges and between the two arrows, as a share of the icon's height.
constexpr double EdgeGapShare = 0.25;

} // namespace

void PlaceKeepIcons(const GameContext& context, const KeepControls& keep)
{
    const GameState& state = context.state;
    keep.KeepIconsLayout->setSize(state.ViewWidth, state.ViewHeight);
    const double side = std::max(state.ViewHeight * KeepIconHeightFraction, KeepIconLeastSide);
    for (RectangleNode* icon : { keep.UndoIconRectangle, keep.RedoIconRectangle, keep.DiceIconRectangle })
        FitPictureHeight(*icon, side);
    const double gap = side * EdgeGapShare;
    keep.UndoIconRectangle->setPosition({ gap, gap });
    keep.RedoIconRectangle->setPosition({ gap * 2 + keep.UndoIconRectangle->width(), gap });
    keep.DiceIconRectangle->setPosition({ state.ViewWidth - gap - keep.DiceIconRectangle->width(), gap });
}

} // namespace velmora
