#pragma once

#include "engine/core/FieldTraits.h"

namespace arena {

/// A number of particles emitted at once at a moment of the system's cycle, possibly repeated.
/// Data files write {"time": 0, "count": 30, "cycles": 1, "interval": 0.1}.
struct ParticleBurst {
    /// Seconds from the start of the cycle, 0 to 3600.
    float time = 0;
    /// Particles per burst, 0 to 100000.
    int count = 30;
    /// How many times it repeats in a cycle, 1 to 10000.
    int cycles = 1;
    /// Seconds between repeats, 0.001 to 3600.
    float interval = 0.01f;
    bool operator==(const ParticleBurst&) const = default;

    template <class V>
    void Reflect(V& v) {
        v.Field("time", time).Range(0, 3600);
        v.Field("count", count).Range(0, 100000);
        v.Field("cycles", cycles).Range(1, 10000);
        v.Field("interval", interval).Range(0.001, 3600);
    }
};

}  // namespace arena
