#include "assets/StartupLoad.h"

#include "app/GameContext.h"
#include "assets/OpenResourcePack.h"
#include "overlays/WarningCallout.h"

namespace velmora {

bool LoadStartupAssets(const GameContext& context)
{
    GameState& state = context.state;
    // A message left from form creation (the memory check) must not outlive the load.
    WarningCallout(context).HideWarning();
    if (state.AssetsLoaded)
        return true;

    // Alignments, text control sizes and the card size limits come first, with the layout model.

    if (!OpenResourcePack(context))
        return false;

    // The camera resolution list, the stopwatches, the view metrics, the saved selections, the work bitmaps, the
    // device kind, the background and doll frames, the sound segment table and the control pictures follow here, in
    // that order, as their subsystems arrive.

    state.AssetsLoaded = true;
    return true;
}

} // namespace velmora
