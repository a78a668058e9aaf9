#pragma once
// Storage for routine frames: size classes of 64 bytes carved from 64 KiB slabs, with a free
// list per class. Frames of one kind end up side by side, so resuming thousands of routines
// walks memory in order instead of jumping around the heap, and starting one costs no malloc.
// Routines live on the main thread only, so the pool takes no lock. Slabs are kept for reuse.

#include <cstddef>

namespace arena::routine_detail {

void* AllocateFrame(std::size_t size);
void FreeFrame(void* frame, std::size_t size);

}  // namespace arena::routine_detail
