#pragma once
// ObjectPool: the memory game objects and components live in. A freed block is kept, by size,
// and handed to the next object of that size, so a game that makes and destroys thousands of
// short-lived objects a second (shots, sparks, dropped items) pays the general allocator only
// for the most it ever holds at once. Blocks come in sizes of 16 bytes up to 2 KB; larger
// objects go to the general allocator. Objects are made and destroyed on the game's thread.
//
// Under AddressSanitizer the pool hands every request to the general allocator, so that a use
// of a destroyed object is still caught.

#include <array>
#include <cstddef>

namespace arena {

class ObjectPool {
public:
    /// Taking a kept block and giving one back are a few instructions, inline; only a shelf
    /// that has run out goes to the general allocator (for a chunk of blocks).
    static void* Allocate(std::size_t size) {
        if (kPooled && size <= kLargest) {
            FreeBlock*& head = free_[ShelfOf(size)];
            if (FreeBlock* b = head) {
                head = b->next;
                return b;
            }
        }
        return AllocateMore(size);
    }
    static void Release(void* block, std::size_t size) noexcept {
        if (!block) return;
        if (!kPooled || size > kLargest) return ReleaseLarge(block);
        FreeBlock*& head = free_[ShelfOf(size)];
        auto* b = static_cast<FreeBlock*>(block);
        b->next = head;
        head = b;
    }

private:
#if defined(__SANITIZE_ADDRESS__)
    static constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    static constexpr bool kPooled = false;
#else
    static constexpr bool kPooled = true;
#endif
#else
    static constexpr bool kPooled = true;
#endif
    static constexpr std::size_t kGrain = 16, kLargest = 2048;

    struct FreeBlock {
        FreeBlock* next;
    };
    static std::size_t ShelfOf(std::size_t size) { return (size + kGrain - 1) / kGrain + (size == 0); }

    /// A block from a new chunk, or from the general allocator for what the pool does not keep.
    static void* AllocateMore(std::size_t size);
    static void ReleaseLarge(void* block) noexcept;

    /// The free blocks of every size. The chunks they are cut from are kept for the life of the
    /// process (the pool only grows to what the game held at its busiest), and the lists need no
    /// tear-down: an object destroyed during the process's own exit still finds them.
    static inline std::array<FreeBlock*, kLargest / kGrain + 1> free_{};
};

}  // namespace arena
