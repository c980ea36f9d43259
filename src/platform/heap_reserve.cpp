// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/heap_reserve.h"

#include <malloc.h>
#include <sys/mman.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>

namespace zentavo::platform {

namespace {
constexpr std::size_t kHugePage = std::size_t(2) << 20;
constexpr std::size_t kLeast = 4 * kHugePage;
constexpr std::size_t kMost = std::size_t(1) << 30;
} // namespace

void reserveLargeHeap(std::size_t bytes) {
    if (bytes < kLeast)
        return;
    bytes = std::min(bytes, kMost);
    // Every block then comes from the one heap, so the reserved range serves the large list
    // texts as well, and freeing never hands the reserved top back to the system.
    if (mallopt(M_MMAP_MAX, 0) == 0 || mallopt(M_TRIM_THRESHOLD, INT_MAX) == 0)
        return;
    void* block = std::malloc(bytes);
    if (!block)
        return;
    const auto start = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t first = (start + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t last = (start + bytes) & ~(kHugePage - 1);
    if (last > first)
        madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
    std::free(block);
}

} // namespace zentavo::platform
