#pragma once

namespace velmora {

class GameContext;

// Paints a flat copy of the dressed doll into the background picture, standing where PlaceDollInBackground puts her:
// eyes, body, skin, dress (not in camera mode), necklace, hairstyle, coloured hair and eyes when their effects are on,
// lips (not in camera mode), earrings and mask. Make-up and hat are left out. Stores the doll's frame in the
// GameState for the photo.
void FlattenDollIntoBackground(const GameContext& context);

} // namespace velmora
