#include "game/GameContext.h"

namespace velmora {

GameContext::GameContext(GameState& state, Controls& controls, Clock& clock, Devices devices)
    : state(state)
    , controls(controls)
    , clock(clock)
    , devices(devices)
{
}

void GameContext::RequestEffect(int segment) const
{
    state.PendingEffect = segment;
}

} // namespace velmora
