// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/heap_reserve.h"

#include <malloc.h>
#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdint>
#include <cstdlib>

namespace zentavo::platform {

namespace {
constexpr std::size_t kHugePage = std::size_t(2) << 20;
constexpr std::size_t kLeast = 4 * kHugePage;
constexpr std::size_t kMost = std::size_t(1) << 30;
// A thread's heap is one mapping of 64 MiB at most.
constexpr std::size_t kMostOfThread = std::size_t(48) << 20;

// Whether the heap serves every block itself and keeps what is freed, so that a block taken and
// freed again leaves its room in the heap.
std::atomic<bool> heapKeepsRoom{false};

// Asks for huge pages over the whole 2 MiB pages of the block.
void adviseHugePages(void* block, std::size_t bytes) {
    const auto start = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t first = (start + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t last = (start + bytes) & ~(kHugePage - 1);
    if (last > first)
        madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
}
} // namespace

void reserveLargeHeap(std::size_t bytes) {
    if (bytes < kLeast)
        return;
    bytes = std::min(bytes, kMost);
    // Every block then comes from the one heap, so the reserved range serves the large list
    // texts as well, and freeing never hands the reserved top back to the system.
    if (mallopt(M_MMAP_MAX, 0) == 0 || mallopt(M_TRIM_THRESHOLD, INT_MAX) == 0)
        return;
    heapKeepsRoom = true;
    void* block = std::malloc(bytes);
    if (!block)
        return;
    adviseHugePages(block, bytes);
    std::free(block);
}

void reserveThreadHeap(std::size_t bytes) {
    if (!heapKeepsRoom || bytes < kLeast)
        return;
    bytes = std::min(bytes, kMostOfThread);
    void* block = std::malloc(bytes);
    if (!block)
        return;
    adviseHugePages(block, bytes);
    std::free(block);
}

} // namespace zentavo::platform
