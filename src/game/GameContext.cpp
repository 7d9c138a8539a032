/*
 * Gives subsystems shared access to the game's objects and forwards the common services to
 * whatever Services points at, dropping those calls while it is null.
 */
#include "game/GameContext.h"

#include "game/GameServices.h"

namespace velmora {

// All but the devices are held by reference and must outlive the context.
GameContext::GameContext(GameState& state, Controls& controls, Clock& clock, IconClicks& clicks, Devices devices)
    : state(state)
    , controls(controls)
    , clock(clock)
    , clicks(clicks)
    , devices(devices)
{
}

void GameContext::ShowWarning(const QString& text, int ticks) const
{
    if (Services)
        Services->ShowWarning(text, ticks);
}

void GameContext::LoadAsset(Bitmap& target, const QString& name) const
{
    if (Services)
        Services->LoadAsset(target, name);
}

void GameContext::LayOutAgain() const
{
    if (Services)
        Services->LayOutAgain();
}

void GameContext::DollChanged() const
{
    if (Services)
        Services->DollChanged();
}

void GameContext::RequestEffect(int segment) const
{
    // Needs no Services: the request is a single slot in the shared state, writable from a const
    // method because state is a reference.
    state.PendingEffect = segment;
}

} // namespace velmora
