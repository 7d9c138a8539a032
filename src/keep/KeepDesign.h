#pragma once

#include <memory>
#include <vector>

namespace velmora {

class Clock;
class Timer;
struct Controls;
struct KeepControls;

// How often the die turns while it rolls, and for how many turns.
inline constexpr int DiceRollTickMs = 40;
inline constexpr int DiceRollTicks = 15;
// How often the icons look whether they are to be shown, dimmed or ready.
inline constexpr int KeepIconsTickMs = 100;
// How often a picture being kept looks for its file, and moves its flash on.
inline constexpr int KeptPictureTickMs = 30;

// Builds the kept picture's flash, hidden and taking no press, in its group on top of the tool layer of `ui`, the
// gallery above it, and the timers of the die, the history icons and the kept picture on `clock` (handed to
// `timers`, which owns them), all at rest.
void BuildKeepDesign(
    const Controls& ui, Clock& clock, KeepControls& keep, std::vector<std::unique_ptr<Timer>>& timers);

} // namespace velmora
