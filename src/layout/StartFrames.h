#pragma once

namespace velmora {

class GameContext;

// Derives the background frame from the background plane's design size and the camera's distance, and sizes the
// plane to the measured view (BackgroundAspect, BackgroundScale). Runs once, after the background is at its depth.
void PlaceStartBackground(const GameContext& context);

// Sets DollHeightFraction and gives the doll layer its start frame: that fraction of the background height at
// DollAspect, centred on the view.
void PlaceStartDollFrame(const GameContext& context);

} // namespace velmora
