#pragma once
// ClonePlan: how to copy one tree of objects, worked out once from the tree's shape. The world
// keeps one per template it clones and makes its copies from it in two flat passes: the objects
// and components in the order the plan lists them, then the field values as a list of byte
// copies and a list of the fields that need their type's copy (strings, lists, references,
// which are remapped into the copy).
//
// A plan holds the source's objects and components by pointer and knows nothing of their field
// values, which every copy reads afresh: it stays right for as long as nothing is added to the
// tree, removed from it or moved within it. Internal to the world's cloning.

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace arena {

struct ClonePlan {
    /// An object, in the order a copy makes them: each object, then its components, then its
    /// children, depth first (so the copy's creation order is the source's tree order).
    struct Node {
        const GameObject* source;
        std::int32_t parent;      ///< the parent's node, or -1 for the root
        std::uint32_t firstPart;  ///< its components in `parts`, its transform first
        std::uint32_t partCount;
    };
    /// A component of the tree.
    struct Part {
        const Component* source;
        const TypeInfo* type;
    };
    /// Bytes copied as they are, at the same offset from the component in source and copy.
    struct Block {
        const char* from;
        std::uint32_t part;
        std::uint32_t bytes;
        std::ptrdiff_t at;
    };
    /// A field copied by its type's copy.
    struct Other {
        const char* from;
        const FieldOps* ops;
        std::uint32_t part;
        std::ptrdiff_t at;
    };

    std::vector<Node> nodes;
    std::vector<Part> parts;
    std::vector<Block> blocks;
    std::vector<Other> others;
    /// The source root's serial and the world's count of template edits when the plan was made.
    std::uint32_t rootSerial = 0;
    std::uint64_t edits = 0;

    /// Lays out the copy of `root`'s tree.
    void Make(const GameObject& root, std::uint64_t editCount);

private:
    void Add(const GameObject& g, std::int32_t parent);
    void AddFields(const Component& c, std::uint32_t part);
};

/// Copies `n` bytes that do not overlap; fields are a few bytes to a few dozen, too few for a
/// call to the library's copy to pay.
inline void CopyBytes(char* to, const char* from, std::size_t n) {
    if (n < 8) {
        for (std::size_t i = 0; i < n; ++i) to[i] = from[i];
        return;
    }
    for (std::size_t i = 0; i + 8 <= n; i += 8) std::memcpy(to + i, from + i, 8);
    std::memcpy(to + n - 8, from + n - 8, 8);  // the tail, overlapping what was copied
}

}  // namespace arena
