#pragma once
// Turns its object at a steady rate (pickups, props, the sandbox).

#include "engine/core/Core.h"

namespace arena {

/// Spins the object about a local axis.
class Rotator : public Component {
public:
    /// Degrees per second about each local axis.
    Vector3 degreesPerSecond{0, 90, 0};

    template <class V>
    void Reflect(V& v) {
        v.Field("degreesPerSecond", degreesPerSecond);
    }
    void Update() override { transform().Rotate(degreesPerSecond * Time::DeltaTime(), Space::Self); }
};

}  // namespace arena
