#include "shell/LargeAllocations.h"

#include <malloc.h>

namespace velmora {

namespace {
// Blocks of this size and more are mapped on their own. A fixed threshold also stops the allocator from raising it
// after the first large block is freed, which would send every later picture into the heap.
constexpr int OwnMappingBytes = 256 * 1024;
} // namespace

void ReturnLargeBlocksToTheSystem()
{
    mallopt(M_MMAP_THRESHOLD, OwnMappingBytes);
}

} // namespace velmora
