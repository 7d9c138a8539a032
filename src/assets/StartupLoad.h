#pragma once

namespace velmora {

class GameContext;

// The one long start-up load run by the first show of the window: clears any earlier message, opens the picture pack
// and fills the controls. Stops early, with the pack's warning up and AssetsLoaded still false, when the pack is
// missing or damaged. Returns whether the load ran to its end (AssetsLoaded is then true).
bool LoadStartupAssets(const GameContext& context);

} // namespace velmora
