#include "base/huge_pages.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>

void prefer_huge_pages() {
    // Large blocks are to come from the heap too, and the heap is not to shrink.
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, -1);

    // Once freed, this block stays part of the heap, so later allocations inherit the advice.
    constexpr std::size_t size = std::size_t{256} << 20;
    void* const block = std::aligned_alloc(static_cast<std::size_t>(getpagesize()), size);
    if (block != nullptr) madvise(block, size, MADV_HUGEPAGE);
    std::free(block);
}
