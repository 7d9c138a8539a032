#pragma once

namespace velmora {

class Node;
struct GameState;
struct Controls;

// Press guard: false (drop the press) within TapWindowMs of the last accepted press, on any guarded control.
// Otherwise accepts it, restarting both stopwatches from zero; the handler then records what was pressed.
bool PressGuard(GameState& state);

// The release of the pressed control: stops TapStopwatch so it keeps the length of the press.
void ReleaseGuard(GameState& state);

// Tap guard: true if the last accepted press lasted at most TapWindowMs (longer is a hold or a drag, not a tap).
bool TapGuard(const GameState& state);

// Busy test: true while the item transition or the card page flip is running.
bool IsBusy(const Controls& controls);

// The tap test the icons' click handlers apply: the press was a tap (TapGuard) and nothing is busy (IsBusy).
bool IconTapTest(const GameState& state, const Controls& controls);

// True while `icon` flies with the tool panel.
bool IconInFlight(const Controls& ui, const Node& icon);

} // namespace velmora
