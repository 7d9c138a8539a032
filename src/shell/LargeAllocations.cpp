#include "shell/LargeAllocations.h"

#include <malloc.h>

namespace velmora {

namespace {
// Blocks of this size and more are mapped on their own: a whole-view or doll-sized picture gives its memory back the
// moment it is freed. Smaller pictures (the work pictures of a transition, made afresh every frame) come from the
// heap and reuse memory already there: fresh pages cost far more to touch than the drawing into them. A fixed
// threshold also stops the allocator from raising it after the first large block is freed, which would send every
// later picture into the heap.
constexpr int OwnMappingBytes = 4 * 1024 * 1024;
// Free memory at the top of the heap is kept up to this much, so that the next frame's work pictures find it there;
// the allocator's own rule for a threshold it adjusts itself, twice the mapping threshold.
constexpr int KeptHeapTopBytes = 2 * OwnMappingBytes;
} // namespace

void ReturnLargeBlocksToTheSystem()
{
    mallopt(M_MMAP_THRESHOLD, OwnMappingBytes);
    mallopt(M_TRIM_THRESHOLD, KeptHeapTopBytes);
}

} // namespace velmora
