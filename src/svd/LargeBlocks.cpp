#include "svd/LargeBlocks.h"

#include <cstdlib>

#include <sys/mman.h>

namespace svd {

namespace {

// Blocks of at least this size are aligned to huge pages and rounded up to
// whole ones: a last huge page taken in part faults its rest in small pages,
// which made loading a full backup five times slower.
std::size_t roundedUp(std::size_t size) { return (size + hugePageSize - 1) / hugePageSize * hugePageSize; }

}  // namespace

void* allocateBlock(std::size_t size) {
    void* block = size < largeBlockSize ? std::malloc(size == 0 ? 1 : size)
                                        : std::aligned_alloc(hugePageSize, roundedUp(size));
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    if (size >= largeBlockSize) {
        ::madvise(block, roundedUp(size), MADV_HUGEPAGE);  // only a hint; without it the block works the same
    }
    return block;
}

void releaseBlock(void* block) noexcept { std::free(block); }

}  // namespace svd
