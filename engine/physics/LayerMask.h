#pragma once
// LayerMask: a set of the 32 physics layers, one bit per layer. Data files write it as a whole
// number (the bits) or as a list of layer names from the project settings.

#include "engine/core/FieldTraits.h"

#include <cstdint>
#include <initializer_list>
#include <string>

namespace arena {

struct LayerMask {
    /// Bit i set: layer i is in the mask.
    std::uint32_t value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(std::uint32_t bits) : value(bits) {}
    operator std::uint32_t() const { return value; }
    bool Contains(int layer) const { return layer >= 0 && layer < 32 && ((value >> layer) & 1u); }

    static constexpr LayerMask Everything() { return LayerMask(~0u); }
    static LayerMask Of(std::initializer_list<int> layers);
    /// A mask of named layers; unknown names are skipped.
    static LayerMask GetMask(std::initializer_list<std::string> names);
    /// The index of a layer name, or -1.
    static int NameToLayer(const std::string& name);
};

/// The layers ray casts and overlaps look at when given no mask: all but "Ignore Raycast" (2).
inline constexpr LayerMask kDefaultRaycastLayers{~(1u << 2)};

template <>
struct FieldTraits<LayerMask> : PlainCopy<LayerMask> {
    static constexpr const char* kName = "layerMask";
    static void Read(LayerMask& v, const Json& j, ReadContext& ctx);
    static Json Write(const LayerMask& v) { return v.value; }
};

}  // namespace arena
