#pragma once

#include "game/state/Outfit.h"

namespace velmora {

class RandomSource;
struct GameState;

// A surprise for a doll that wears `worn`: always a hairstyle and a dress, each accessory worn about half the time,
// the hair and (out of camera mode, where the eyes are the child's own) the eye colour now and then; never `worn`
// itself. The costume keeps its rules: no special hairstyle under it and no hair colour on it. The skin is left as
// it is.
Outfit SurpriseOutfit(const Outfit& worn, const GameState& state, RandomSource& random, bool cameraMode);

} // namespace velmora
