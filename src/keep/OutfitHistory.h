#pragma once

#include "game/state/KeepState.h"

#include <optional>

namespace velmora {

// Forgets every step and takes `now` as what the doll wears.
void StartHistory(KeepState& keep, const Outfit& now);

// The child changed the doll to `now`: when it differs from the kept outfit, the kept one becomes the newest step
// back (the oldest is forgotten past HistorySteps) and every step forward is forgotten. True when it was a change.
bool RecordOutfit(KeepState& keep, const Outfit& now);

// The outfit to go back to, with `now` kept as the nearest step forward; nothing when there is no step back.
std::optional<Outfit> StepBack(KeepState& keep, const Outfit& now);

// The outfit to go forward to again, with `now` kept as the newest step back; nothing when there is none.
std::optional<Outfit> StepForward(KeepState& keep, const Outfit& now);

} // namespace velmora
