/*
 * Decides which presses count and which of them were taps, using two stopwatches in GameState.
 * PressGuard restarts both, ReleaseGuard stops one, and TapGuard then reads how long the press
 * lasted.
 */
#include "game/InputGuards.h"

#include "game/Controls.h"
#include "game/GameState.h"
#include "game/IconTable.h"
#include "platform/Clock.h"
#include "platform/Nodes.h"
#include "platform/animations/PathAnimation.h"

namespace velmora {

bool PressGuard(GameState& state)
{
    // With a window of 500, a press 499 ms after the last accepted one is dropped and one at 500
    // ms passes. A dropped press restarts nothing, so it doesn't lengthen the wait.
    if (state.PressStopwatch.elapsedMilliseconds() < std::int64_t { state.TapWindowMs })
        return false;
    state.PressStopwatch.restart();
    state.TapStopwatch.restart();
    return true;
}

void ReleaseGuard(GameState& state)
{
    state.TapStopwatch.stop();
}

bool TapGuard(const GameState& state)
{
    return state.TapStopwatch.elapsedMilliseconds() <= std::int64_t { state.TapWindowMs };
}

bool IsBusy(const Controls& controls)
{
    return controls.TransitionEffectTimer->enabled() || controls.LoadBitmapsIntoCardsAnimationTimer->enabled();
}

bool IconTapTest(const GameState& state, const Controls& controls)
{
    return TapGuard(state) && !IsBusy(controls);
}

bool IconInFlight(const Controls& ui, const Node& icon)
{
    for (const IconEntry& entry : IconTable)
        if (entry.FliesWithPanel && ui.*entry.Icon == &icon)
            return (ui.*entry.Flight)->running();
    return false;
}

} // namespace velmora
