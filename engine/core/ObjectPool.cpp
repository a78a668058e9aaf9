#include "engine/core/ObjectPool.h"

#include <array>
#include <new>

namespace arena {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

constexpr std::size_t kGrain = 16, kLargest = 2048, kBlocksPerChunk = 64;

struct FreeBlock {
    FreeBlock* next;
};

/// The free blocks of every size. The chunks they are cut from are kept for the life of the
/// process (the pool only grows to what the game held at its busiest), and so are the shelves
/// themselves: an object destroyed during the process's own tear-down still has them.
struct Shelves {
    std::array<FreeBlock*, kLargest / kGrain + 1> free{};
};

Shelves& TheShelves() {
    static Shelves* shelves = new Shelves();
    return *shelves;
}

std::size_t ShelfOf(std::size_t size) {
    return (size + kGrain - 1) / kGrain;
}

/// Cuts a new chunk into blocks of `shelf` grains and puts them on its free list.
void Restock(Shelves& s, std::size_t shelf) {
    const std::size_t block = shelf * kGrain;
    auto* chunk = static_cast<char*>(::operator new(block* kBlocksPerChunk));
    for (std::size_t i = kBlocksPerChunk; i-- > 0;) {
        auto* b = reinterpret_cast<FreeBlock*>(chunk + i * block);
        b->next = s.free[shelf];
        s.free[shelf] = b;
    }
}

}  // namespace

void* ObjectPool::Allocate(std::size_t size) {
    if (!kPooled || size > kLargest) return ::operator new(size);
    Shelves& s = TheShelves();
    const std::size_t shelf = ShelfOf(size == 0 ? 1 : size);
    if (!s.free[shelf]) Restock(s, shelf);
    FreeBlock* b = s.free[shelf];
    s.free[shelf] = b->next;
    return b;
}

void ObjectPool::Release(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (!kPooled || size > kLargest) return ::operator delete(block);
    Shelves& s = TheShelves();
    auto* b = static_cast<FreeBlock*>(block);
    const std::size_t shelf = ShelfOf(size == 0 ? 1 : size);
    b->next = s.free[shelf];
    s.free[shelf] = b;
}

}  // namespace arena
