#pragma once
// LayerIndex: bodies by layer, solid ones and triggers apart, each with its box where it was
// last placed: what the physics world's queries and its own trigger pairs look through instead
// of Bullet's broadphase (which holds every moving thing of a level and answers one box at a
// time through all of them). The physics world files its colliders here; a benchmark's replay
// twin files its raw Bullet bodies the same way.
//
// A layer's bodies are walked one by one while they are few, and through a tree of boxes
// (Bullet's btDbvt) once they are many. The tree is brought up to date only when a query needs
// it, so a layer nobody looks into (the player's shots) costs its list and nothing more. Both
// ways find the same bodies: those whose box touches the query's.
//
// A body type M has `int layer`, `bool trigger`, `btVector3 lo, hi` (its box) and
// `IndexEntry entry`, which the index keeps.

#include "engine/physics/CellCounts.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

namespace arena {

/// Where a body sits in a LayerIndex: its set's list and tree (a leaf holds the body's slot in
/// the list), the set's list of leaves that lag behind their boxes (-1: not in it), and the
/// cells its box is counted in.
struct IndexEntry {
    std::uint32_t slot = 0;
    std::int32_t lagSlot = -1;
    btDbvtNode* leaf = nullptr;
    CellRange cells;
    bool indexed = false;
};

inline bool BoxesTouch(const btVector3& aLo, const btVector3& aHi, const btVector3& bLo,
                       const btVector3& bHi) {
    return aLo.x() <= bHi.x() && bLo.x() <= aHi.x() && aLo.y() <= bHi.y() && bLo.y() <= aHi.y() &&
           aLo.z() <= bHi.z() && bLo.z() <= aHi.z();
}

template <class M>
class LayerIndex {
public:
    /// Sets of more bodies than this are searched through their tree.
    static constexpr std::size_t kTreeAbove = 32;

    LayerIndex() = default;
    LayerIndex(const LayerIndex&) = delete;
    LayerIndex& operator=(const LayerIndex&) = delete;

    /// Files `b` under its layer and trigger flag, with the box it has now.
    void Insert(M& b);
    void Remove(M& b);
    /// `b`'s box changed.
    void Moved(M& b);

    /// Calls `visit(M&)` for each body on the layers of `mask`, solid ones and triggers as
    /// asked, whose box touches [lo, hi], in no particular order. `visit` must not add or
    /// remove bodies.
    template <class F>
    void Visit(std::uint32_t mask, bool solids, bool triggers, const btVector3& lo,
               const btVector3& hi, F&& visit);

    /// A box holding every body there has been since the index was made.
    const btVector3& boundsMin() const { return lo_; }
    const btVector3& boundsMax() const { return hi_; }

    /// Changes kTreeAbove for this index: 0 searches every set through its tree, a large
    /// number walks every list. Both give the same answers, which the tests check.
    void SetTreeAbove(std::size_t n) { treeAbove_ = n; }

private:
    /// How far a leaf's box reaches past its body's, so that small moves leave the tree alone.
    static constexpr btScalar kLeafMargin = 0.25f;

    struct Box {
        btVector3 lo, hi;
    };
    struct Set {
        std::vector<M*> members;
        /// The members' boxes side by side, for walking the list without visiting the members.
        std::vector<Box> boxes;
        btDbvt tree;
        bool treeBuilt = false;
        /// Where the members' boxes lie, coarsely: a query no member can touch skips the set.
        CellCounts cells;
        std::vector<M*> lagging;
    };
    Set& SetOf(const M& b) { return sets_[std::size_t(b.layer & 31) * 2 + (b.trigger ? 1 : 0)]; }
    static btDbvtVolume Leaf(const M& b) { return btDbvtVolume::FromMM(b.lo, b.hi); }
    /// A leaf holds its body's slot, so that walking the tree reads the set's boxes side by
    /// side and visits only the bodies whose box the query touches.
    static void* SlotData(std::uint32_t slot) {
        return reinterpret_cast<void*>(std::uintptr_t(slot));
    }
    static std::uint32_t SlotOf(const btDbvtNode* leaf) {
        return std::uint32_t(reinterpret_cast<std::uintptr_t>(leaf->data));
    }
    void Grow(const M& b);
    static void Lag(Set& s, M& b);
    static void Unlag(Set& s, M& b);
    void Refresh(Set& s);
    template <class F>
    void VisitSet(Set& s, const CellRange& cells, const btVector3& lo, const btVector3& hi,
                  F& visit);

    template <class F>
    static void VisitTree(Set& s, const btDbvtNode* root, const btDbvtVolume& box,
                          const btVector3& lo, const btVector3& hi, F& visit);

    std::array<Set, 64> sets_;
    /// The layers whose solid (trigger) set has members.
    std::uint32_t solidLayers_ = 0, triggerLayers_ = 0;
    btVector3 lo_{0, 0, 0}, hi_{0, 0, 0};
    bool grown_ = false;
    std::size_t treeAbove_ = kTreeAbove;
};

// ---- membership -------------------------------------------------------------------------------

template <class M>
void LayerIndex<M>::Grow(const M& b) {
    if (!grown_) lo_ = b.lo, hi_ = b.hi, grown_ = true;
    lo_.setMin(b.lo);
    hi_.setMax(b.hi);
}

template <class M>
void LayerIndex<M>::Insert(M& b) {
    if (b.entry.indexed) return;
    Grow(b);
    Set& s = SetOf(b);
    b.entry.slot = std::uint32_t(s.members.size());
    s.members.push_back(&b);
    s.boxes.push_back({b.lo, b.hi});
    b.entry.cells = CellCounts::RangeOf(b.lo, b.hi);
    s.cells.Add(b.entry.cells, 1);
    b.entry.indexed = true;
    (b.trigger ? triggerLayers_ : solidLayers_) |= 1u << (b.layer & 31);
    if (s.treeBuilt) b.entry.leaf = s.tree.insert(Leaf(b), SlotData(b.entry.slot));
}

template <class M>
void LayerIndex<M>::Remove(M& b) {
    if (!b.entry.indexed) return;
    Set& s = SetOf(b);
    s.cells.Add(b.entry.cells, -1);
    Unlag(s, b);
    if (b.entry.leaf) s.tree.remove(b.entry.leaf);
    b.entry.leaf = nullptr;
    M* last = s.members.back();
    s.members[b.entry.slot] = last;
    s.boxes[b.entry.slot] = s.boxes.back();
    last->entry.slot = b.entry.slot;
    if (last->entry.leaf) last->entry.leaf->data = SlotData(b.entry.slot);
    s.members.pop_back();
    s.boxes.pop_back();
    b.entry.indexed = false;
    if (s.members.empty()) (b.trigger ? triggerLayers_ : solidLayers_) &= ~(1u << (b.layer & 31));
}

template <class M>
void LayerIndex<M>::Moved(M& b) {
    if (!b.entry.indexed) return;
    Grow(b);
    Set& s = SetOf(b);
    s.boxes[b.entry.slot] = {b.lo, b.hi};
    if (const CellRange cells = CellCounts::RangeOf(b.lo, b.hi); !(cells == b.entry.cells)) {
        s.cells.Add(b.entry.cells, -1);
        s.cells.Add(cells, 1);
        b.entry.cells = cells;
    }
    if (b.entry.leaf) Lag(s, b);
}

template <class M>
void LayerIndex<M>::Lag(Set& s, M& b) {
    if (b.entry.lagSlot >= 0) return;
    b.entry.lagSlot = std::int32_t(s.lagging.size());
    s.lagging.push_back(&b);
}

template <class M>
void LayerIndex<M>::Unlag(Set& s, M& b) {
    if (b.entry.lagSlot < 0) return;
    M* last = s.lagging.back();
    s.lagging[std::size_t(b.entry.lagSlot)] = last;
    last->entry.lagSlot = b.entry.lagSlot;
    s.lagging.pop_back();
    b.entry.lagSlot = -1;
}

template <class M>
void LayerIndex<M>::Refresh(Set& s) {
    if (!s.treeBuilt) {
        s.treeBuilt = true;
        for (M* b : s.members) b->entry.leaf = s.tree.insert(Leaf(*b), SlotData(b->entry.slot));
    } else {
        for (M* b : s.lagging) {
            btDbvtVolume v = Leaf(*b);
            s.tree.update(b->entry.leaf, v, kLeafMargin);
        }
    }
    for (M* b : s.lagging) b->entry.lagSlot = -1;
    s.lagging.clear();
}

// ---- visiting ---------------------------------------------------------------------------------

template <class M>
template <class F>
void LayerIndex<M>::VisitSet(Set& s, const CellRange& cells, const btVector3& lo,
                             const btVector3& hi, F& visit) {
    if (!s.cells.Any(cells)) return;
    if (s.members.size() <= treeAbove_) {
        for (std::size_t i = 0; i < s.boxes.size(); ++i)
            if (BoxesTouch(lo, hi, s.boxes[i].lo, s.boxes[i].hi)) visit(*s.members[i]);
        return;
    }
    Refresh(s);
    if (s.tree.m_root) VisitTree(s, s.tree.m_root, btDbvtVolume::FromMM(lo, hi), lo, hi, visit);
}

template <class M>
template <class F>
void LayerIndex<M>::VisitTree(Set& s, const btDbvtNode* root, const btDbvtVolume& box,
                              const btVector3& lo, const btVector3& hi, F& visit) {
    // Depth first, second child first, as btDbvt::collideTV walks, but with the stack on the
    // machine's own (no allocation) and the visit called directly; a subtree deeper than the
    // stack is walked by recursion.
    constexpr int kDepth = 48;
    const btDbvtNode* stack[kDepth];
    int top = 0;
    stack[top++] = root;
    while (top > 0) {
        const btDbvtNode* n = stack[--top];
        if (!Intersect(n->volume, box)) continue;
        if (n->isleaf()) {
            const std::uint32_t i = SlotOf(n);
            if (BoxesTouch(lo, hi, s.boxes[i].lo, s.boxes[i].hi)) visit(*s.members[i]);
        } else if (top + 2 <= kDepth) {
            stack[top++] = n->childs[0];
            stack[top++] = n->childs[1];
        } else {
            VisitTree(s, n->childs[1], box, lo, hi, visit);
            VisitTree(s, n->childs[0], box, lo, hi, visit);
        }
    }
}

template <class M>
template <class F>
void LayerIndex<M>::Visit(std::uint32_t mask, bool solids, bool triggers, const btVector3& lo,
                          const btVector3& hi, F&& visit) {
    const std::uint32_t layers =
        mask & ((solids ? solidLayers_ : 0) | (triggers ? triggerLayers_ : 0));
    const CellRange cells = CellCounts::RangeOf(lo, hi);
    for (std::uint32_t m = layers; m; m &= m - 1) {
        const std::size_t layer = std::size_t(std::countr_zero(m));
        if (solids) VisitSet(sets_[layer * 2], cells, lo, hi, visit);
        if (triggers) VisitSet(sets_[layer * 2 + 1], cells, lo, hi, visit);
    }
}

}  // namespace arena
