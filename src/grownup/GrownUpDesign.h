#pragma once

#include <memory>
#include <vector>

namespace velmora {

class Clock;
class Node;
class Timer;
struct GrownUpControls;

// Builds the grown-up corner's plane under `root` with every control hidden, its texts in the player's language, and
// its timers on `clock` (handed to `timers`, which owns them). Handlers are not bound here.
void BuildGrownUpDesign(Node& root, Clock& clock, GrownUpControls& ui, std::vector<std::unique_ptr<Timer>>& timers);

} // namespace velmora
