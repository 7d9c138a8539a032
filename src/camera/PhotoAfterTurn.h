#pragma once

namespace velmora {

class GameContext;

// After a turn of the device while a photo is on display (camera mode, camera stopped): redraws the photo into the
// background with the doll's frame for the new arrangement when a photo was taken, then lines it up with the doll.
void RecomposePhotoAfterTurn(const GameContext& context, bool cameraActive);

} // namespace velmora
