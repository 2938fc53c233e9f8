#include "svd/LargeBlocks.h"

#include <cstdint>
#include <cstdlib>

#include <sys/mman.h>

namespace svd {

namespace {

constexpr std::size_t smallPageSize = 4096;

std::size_t roundedUp(std::size_t size, std::size_t unit) { return (size + unit - 1) / unit * unit; }

}  // namespace

void* allocateBlock(std::size_t size) {
    if (size < largeBlockSize) {
        void* block = std::malloc(size == 0 ? 1 : size);
        if (block == nullptr) {
            throw std::bad_alloc();
        }
        return block;
    }
    // A last huge page that would be mostly used is taken whole; a smaller
    // rest stays in small pages, which are faulted in here at once, as one
    // fault each cost several times more. Both are only hints to the system:
    // without them the block works the same.
    const std::size_t rest = size % hugePageSize;
    const std::size_t length = rest >= hugePageSize / 2 ? roundedUp(size, hugePageSize) : roundedUp(size, smallPageSize);
    void* block = nullptr;
    if (::posix_memalign(&block, hugePageSize, length) != 0) {
        throw std::bad_alloc();
    }
    ::madvise(block, length, MADV_HUGEPAGE);
    const std::size_t whole = length / hugePageSize * hugePageSize;
    if (whole < length) {
        ::madvise(static_cast<std::uint8_t*>(block) + whole, length - whole, MADV_POPULATE_WRITE);
    }
    return block;
}

void releaseBlock(void* block) noexcept { std::free(block); }

}  // namespace svd
