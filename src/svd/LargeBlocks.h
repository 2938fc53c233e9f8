// Memory for large arrays: a decoded file's bytes and records, the library's
// page cache. A large block goes into huge pages where the system offers
// them, so that filling it faults in one page per 2 MiB instead of one per
// 4 KiB; on a virtual machine each fault is dear, and faults were most of the
// cost of loading a large backup. Smaller blocks come from the usual heap.
#pragma once

#include <cstddef>
#include <new>

namespace svd {

// The size of a huge page, and the size from which a block is taken in them.
inline constexpr std::size_t hugePageSize = std::size_t{2} << 20;
inline constexpr std::size_t largeBlockSize = std::size_t{256} << 10;

// `size` bytes, left uninitialised; a large block may take the rest of its
// last huge page as well. Throws std::bad_alloc. Release with releaseBlock.
void* allocateBlock(std::size_t size);
void releaseBlock(void* block) noexcept;

// A standard allocator over allocateBlock, for the record lists.
template <typename T>
struct BlockAllocator {
    using value_type = T;

    BlockAllocator() = default;
    template <typename U>
    BlockAllocator(const BlockAllocator<U>&) noexcept {}  // NOLINT: converting, as allocators are

    T* allocate(std::size_t count) {
        if (count > static_cast<std::size_t>(-1) / sizeof(T)) {
            throw std::bad_array_new_length();
        }
        return static_cast<T*>(allocateBlock(count * sizeof(T)));
    }
    void deallocate(T* block, std::size_t) noexcept { releaseBlock(block); }

    template <typename U>
    friend bool operator==(const BlockAllocator&, const BlockAllocator<U>&) noexcept {
        return true;
    }
};

}  // namespace svd
