#pragma once

namespace velmora {

class GameContext;

// Sizes the colour panel and the hue, skin and sepia bars to the doll frame and centres them below the doll's middle.
void PlaceColourControls(const GameContext& context);

// Lays out the settings overlay's controls on the tool layer: the resolution label, the three bars and, above each
// bar and flush with its left edge, its picture.
void PlaceSettingsControls(const GameContext& context);

} // namespace velmora
