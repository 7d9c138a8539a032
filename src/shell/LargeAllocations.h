#pragma once

namespace velmora {

// Big pictures are given their own mapping by the allocator, so freeing one gives its memory back to the system at
// once instead of leaving it in the heap for later; the smaller pictures made every frame reuse heap memory. Call
// first thing in main.
void ReturnLargeBlocksToTheSystem();

} // namespace velmora
