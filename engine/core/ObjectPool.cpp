#include "engine/core/ObjectPool.h"

#include <new>

namespace arena {
namespace {
constexpr std::size_t kBlocksPerChunk = 64;
}  // namespace

void* ObjectPool::AllocateMore(std::size_t size) {
    if (!kPooled || size > kLargest) return ::operator new(size);
    // Cuts a new chunk into blocks of this shelf's size: one is handed out, the rest kept.
    const std::size_t shelf = ShelfOf(size), block = shelf * kGrain;
    auto* chunk = static_cast<char*>(::operator new(block * kBlocksPerChunk));
    for (std::size_t i = kBlocksPerChunk; i-- > 1;) {
        auto* b = reinterpret_cast<FreeBlock*>(chunk + i * block);
        b->next = free_[shelf];
        free_[shelf] = b;
    }
    return chunk;
}

void ObjectPool::ReleaseLarge(void* block) noexcept {
    ::operator delete(block);
}

}  // namespace arena
