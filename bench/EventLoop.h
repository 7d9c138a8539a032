#pragma once

namespace velmora::bench {

// Runs the event loop for `ms` milliseconds, so that timers, the heartbeat and the output move on meanwhile.
void RunEventLoopFor(int ms);

} // namespace velmora::bench
