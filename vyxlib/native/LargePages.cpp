#include "vyxlib/LargePages.h"

#include <sys/mman.h>

#include <cstdint>

void AdviseLargePages(void* data, std::size_t size)
{
#ifdef MADV_HUGEPAGE
    // Only whole, aligned large pages inside the block can be given.
    constexpr std::uintptr_t kLarge = std::uintptr_t(2) << 20;
    const std::uintptr_t start = (reinterpret_cast<std::uintptr_t>(data) + kLarge - 1) & ~(kLarge - 1);
    const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(data) + size) & ~(kLarge - 1);
    if (end > start) madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
#else
    (void)data;
    (void)size;
#endif
}
