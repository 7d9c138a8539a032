#pragma once

namespace velmora {

class GameContext;

// Icon height as a share of the view's height, and the least a finger needs, in view pixels.
inline constexpr double KeepIconHeightFraction = 0.11;
inline constexpr double KeepIconLeastSide = 52;

// Sizes the undo, redo and dice icons for the view and puts them in its top corners, away from the doll's face:
// back and forward side by side at the top left, the die at the top right.
void PlaceKeepIcons(const GameContext& context);

} // namespace velmora
