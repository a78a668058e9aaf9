#pragma once

#include "engine/core/FieldTraits.h"

namespace arena {

/// A number of particles emitted at once at a moment of the system's cycle, possibly repeated.
/// Data files write {"time": 0, "count": 30, "cycles": 1, "interval": 0.1}.
struct ParticleBurst {
    /// Seconds from the start of the cycle, 0 and up.
    float time = 0;
    /// Particles per burst, 0 and up.
    int count = 30;
    /// How many times it repeats in a cycle, 1 and up.
    int cycles = 1;
    /// Seconds between repeats, above 0.
    float interval = 0.01f;
    bool operator==(const ParticleBurst&) const = default;
};

template <>
struct FieldTraits<ParticleBurst> : PlainCopy<ParticleBurst> {
    static constexpr const char* kName = "burst";
    static void Read(ParticleBurst& v, const Json& j, ReadContext& ctx);
    static Json Write(const ParticleBurst& v) {
        return {
            {"time", v.time}, {"count", v.count}, {"cycles", v.cycles}, {"interval", v.interval}};
    }
};

}  // namespace arena
