#include "layout/StartFrames.h"

#include "game/GameContext.h"
#include "game/LayoutConstants.h"
#include "platform/Nodes.h"

#include <cmath>

namespace velmora {

void PlaceStartBackground(const GameContext& context)
{
    GameState& state = context.state;
    Image3DNode& background = *context.controls.BackgroundImage3D;
    state.BackgroundAspect = background.height() == 0 ? 1 : background.width() / background.height();
    // The background lies behind the view plane, so it must grow by its extra distance from the camera to still
    // fill the view.
    const double cameraDistance = std::abs(context.controls.MainCamera.PositionZ);
    state.BackgroundScale
        = cameraDistance == 0 ? 1 : (cameraDistance + background.z() - layout::BackgroundDepthInset) / cameraDistance;
    // A centred plane's Position (0, 0) is the middle of the view, where its alignment keeps it.
    background.setAlign(Align::Center);
    const double height = state.ViewHeight * state.BackgroundScale;
    background.setSize(state.BackgroundAspect * height, height);
}

void PlaceStartDollFrame(const GameContext& context)
{
    GameState& state = context.state;
    state.DollHeightFraction = layout::DollHeightFraction;
    state.DollHeight = state.ViewHeight * state.DollHeightFraction;
    state.DollWidth = layout::DollAspect * state.DollHeight;
    Layer3DNode& doll = *context.controls.OutputImageLayer3D;
    doll.setAlign(Align::Center);
    // The frame that stays is the one measured against the background, which is what the doll stands in front of.
    state.DollHeight = context.controls.BackgroundImage3D->height() * state.DollHeightFraction;
    state.DollWidth = layout::DollAspect * state.DollHeight;
    doll.setSize(state.DollWidth, state.DollHeight);
}

} // namespace velmora
