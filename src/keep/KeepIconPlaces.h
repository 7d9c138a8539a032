#pragma once

namespace velmora {

class GameContext;

// The side of a round keep or gallery button for a view side of `viewSide` view pixels, never below a finger's.
double KeepIconSide(double viewSide);

// Sizes the undo, redo and dice icons for the view and puts them in its top corners, away from the doll's face:
// back and forward side by side at the top left, the die at the top right.
void PlaceKeepIcons(const GameContext& context);

} // namespace velmora
