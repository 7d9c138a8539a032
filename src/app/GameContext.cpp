/*
 * Ties together the references that handlers work through and forwards the shared services, while
 * an effect request is merely left in the state.
 */
#include "app/GameContext.h"

#include "assets/LoadAsset.h"
#include "overlays/WarningCallout.h"

namespace velmora {

// State, controls and clock are held by reference and must outlive the context; devices is copied.
GameContext::GameContext(GameState& state, Controls& controls, Clock& clock, Devices devices)
    : state(state)
    , controls(controls)
    , clock(clock)
    , devices(devices)
{
}

void GameContext::ShowWarning(const QString& text, int ticks) const
{
    WarningCallout(*this).ShowWarning(text, ticks);
}

void GameContext::LoadAsset(Bitmap& target, const QString& name) const
{
    // The qualifier is needed because this member hides the free function of the same name.
    velmora::LoadAsset(*this, target, name);
}

void GameContext::RequestEffect(int segment) const
{
    state.PendingEffect = segment;
}

} // namespace velmora
