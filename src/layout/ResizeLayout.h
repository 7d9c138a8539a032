#pragma once

namespace velmora {

class GameContext;

// The form's resize handler: lays the whole screen out from the view metrics. While the start picture pulses only
// the background and the centred doll layer follow the view; otherwise the doll takes the wide or the narrow
// arrangement and the lips, eyes, icons, about picture, dialog icons, colour and settings controls, the start
// pulse bounds, a shown photo and the card row follow it. Does nothing before the start-up load has finished.
// Without a camera in the context the camera counts as inactive, without capture settings.
void Form3DResize(const GameContext& context);

// True when a view of `viewAspect` gets the narrow arrangement: not wider than the doll picture itself.
bool IsNarrowView(double viewAspect);

} // namespace velmora
