#pragma once

namespace velmora {

class GameContext;

// After a layout while a photo is on display (camera mode, camera stopped, a photo taken, no close shutting the
// camera down): redraws the photo into the background with the doll's frame for the new arrangement, then lines it up
// with the doll where she now stands.
void RecomposeShownPhoto(const GameContext& context);

} // namespace velmora
