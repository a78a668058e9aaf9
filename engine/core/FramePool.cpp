/*
 * Rounds a frame's size up to a 64-byte class and serves it by popping that class's free list,
 * cutting a new slab only when the list is empty. Freeing pushes the block back, so the last one
 * freed is the first reused. Blocks carry no header, so the size given at release must lead to the
 * same class as at allocation.
 */
#include "engine/core/FramePool.h"

#include <array>
#include <memory>
#include <new>
#include <vector>

namespace arena::routine_detail {
namespace {

constexpr std::size_t kGranule = 64;
constexpr std::size_t kClasses = 16;  // frames up to 1 KiB; larger ones use the heap
constexpr std::size_t kSlabBytes = 64 * 1024;

struct FreeNode {
    FreeNode* next;
};

class Pool {
public:
    void* Allocate(std::size_t cls) {
        FreeNode*& head = free_[cls];
        if (!head) Refill(cls);
        FreeNode* n = head;
        head = n->next;
        return n;
    }
    void Free(void* p, std::size_t cls) {
        auto* n = static_cast<FreeNode*>(p);
        n->next = free_[cls];
        free_[cls] = n;
    }

private:
    void Refill(std::size_t cls) {
        std::size_t size = (cls + 1) * kGranule;
        slabs_.emplace_back(new (std::align_val_t(kGranule)) std::byte[kSlabBytes]);
        std::byte* base = slabs_.back().get();
        // Thread the slab's blocks in address order, so consecutive starts sit side by side.
        FreeNode* head = free_[cls];
        // Runs from the last whole block down, which leaves the lowest address at the head. With
        // 192-byte blocks, 341 fit and the final 64 bytes stay unused.
        for (std::size_t off = (kSlabBytes / size) * size; off >= size; off -= size) {
            auto* n = reinterpret_cast<FreeNode*>(base + off - size);
            n->next = head;
            head = n;
        }
        free_[cls] = head;
    }
    struct AlignedDelete {
        void operator()(std::byte* p) const { ::operator delete[](p, std::align_val_t(kGranule)); }
    };
    std::array<FreeNode*, kClasses> free_{};
    std::vector<std::unique_ptr<std::byte[], AlignedDelete>> slabs_;
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}

}  // namespace

void* AllocateFrame(std::size_t size) {
    // Rounds up, then counts from zero: 64 bytes give class 0, 65 give class 1, 1024 give class
    // 15.
    std::size_t cls = (size + kGranule - 1) / kGranule - 1;
    if (cls >= kClasses) return ::operator new(size);
    return ThePool().Allocate(cls);
}

void FreeFrame(void* frame, std::size_t size) {
    std::size_t cls = (size + kGranule - 1) / kGranule - 1;
    if (cls >= kClasses) return ::operator delete(frame);
    ThePool().Free(frame, cls);
}

}  // namespace arena::routine_detail
