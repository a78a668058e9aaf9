#pragma once
// ObjectPool: the memory game objects and components live in. A freed block is kept, by size,
// and handed to the next object of that size, so a game that makes and destroys thousands of
// short-lived objects a second (shots, sparks, dropped items) pays the general allocator only
// for the most it ever holds at once. Blocks come in sizes of 16 bytes up to 2 KB; larger
// objects go to the general allocator. Objects are made and destroyed on the game's thread.
//
// Under AddressSanitizer the pool hands every request to the general allocator, so that a use
// of a destroyed object is still caught.

#include <cstddef>

namespace arena {

class ObjectPool {
public:
    static void* Allocate(std::size_t size);
    static void Release(void* block, std::size_t size) noexcept;
};

}  // namespace arena
