#include "layout/ViewMetrics.h"

#include "game/GameContext.h"
#include "game/LayoutConstants.h"
#include "layout/Rounding.h"
#include "platform/Nodes.h"
#include "platform/Scene.h"

#include <cmath>

namespace velmora {

namespace {

// The orientation as LandscapeOrientation stores it, or nothing for a code the service should not have sent.
std::optional<int> landscapeFlagOf(int orientation)
{
    switch (static_cast<ScreenOrientation>(orientation)) {
    case ScreenOrientation::Portrait:
    case ScreenOrientation::InvertedPortrait:
        return 0;
    case ScreenOrientation::Landscape:
    case ScreenOrientation::InvertedLandscape:
        return 1;
    }
    return std::nullopt;
}

WindowGeometry geometryOf(const GameContext& context)
{
    WindowGeometry geometry;
    if (const FormWindow* window = context.devices.Window) {
        geometry.client = window->clientSize();
    } else {
        const Node& root = context.controls.ToolsLayer3D->scene()->root();
        geometry.client = QSizeF(root.width(), root.height());
    }
    return geometry;
}

} // namespace

void UpdateViewMetrics(GameState& state, const ScreenService* screen, const WindowGeometry& window)
{
    if (screen) {
        if (const auto landscape = landscapeFlagOf(screen->orientation()))
            state.LandscapeOrientation = *landscape;
    }
    // The scene is drawn into the client area on every device; a desktop window's frame and caption are not
    // painted, so a layout in the outer size would run past the bottom and the right of the drawing.
    state.ViewWidth = window.client.width();
    state.ViewHeight = window.client.height();
    // A scale that is not a positive number would turn the caption height below into infinity.
    if (screen && std::isfinite(screen->scale()) && screen->scale() > 0)
        state.ScreenScale = screen->scale();
    if (window.fullScreen) {
        state.ViewHeight += layout::Round(layout::FullScreenCaptionFactor * state.CaptionHeight / state.ScreenScale);
        state.ViewWidth += layout::FullScreenExtraWidth;
    }
    state.ViewAspect = state.ViewHeight == 0 ? 1 : state.ViewWidth / state.ViewHeight;
}

void UpdateViewMetrics(const GameContext& context)
{
    UpdateViewMetrics(context.state, context.devices.Screen, geometryOf(context));
}


} // namespace velmora
