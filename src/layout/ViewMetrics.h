#pragma once

#include "game/Devices.h"

#include <QSizeF>

namespace velmora {

class GameContext;
struct GameState;

// The window as the view measurement needs it.
struct WindowGeometry {
    QSizeF client; // drawing area
    bool fullScreen = false; // maximised without a border: the caption and frame are given back to the view
};

// Measures the view into `state`: orientation and scale from `screen` (kept as they are without one), and the
// drawing area on every device, grown by the caption and frame in full-screen mode.
void UpdateViewMetrics(GameState& state, const ScreenService* screen, const WindowGeometry& window);

// The same, with the context's screen service and window (the scene's view size stands in for a missing window).
void UpdateViewMetrics(const GameContext& context);

} // namespace velmora
