#pragma once

namespace velmora {

// Pictures are big: each is given its own mapping by the allocator, so freeing one gives its memory back to the
// system at once instead of leaving it in the heap for later. Call first thing in main.
void ReturnLargeBlocksToTheSystem();

} // namespace velmora
