// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

// A batch job over a long file list builds a working set of tens of megabytes out of small
// blocks. Touching it page by page costs one page fault per 4 KiB, which is dear on virtual
// machines; this lets the heap hand out that memory from huge pages instead.
namespace zentavo::platform {

// Reserves about the given number of bytes at the top of the process heap, asks the kernel to
// back them with transparent huge pages when first touched, and keeps them for the allocations
// that follow. Reservations below a few megabytes, a heap that is not the C library's, or a
// kernel without huge pages leave everything as it was. Only the address space is taken up
// front. Call it once, early, from the main thread. Never fails.
void reserveLargeHeap(std::size_t bytes);

// The same for the heap of the calling thread, which the C library keeps apart from the main
// one: without it, a thread that keeps making blocks for another grows its heap a page at a
// time, each step a system call and a page fault. Does nothing unless reserveLargeHeap took
// effect, since the heap would otherwise hand the room straight back.
void reserveThreadHeap(std::size_t bytes);

} // namespace zentavo::platform
