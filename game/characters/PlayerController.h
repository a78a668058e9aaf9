#pragma once
// PlayerController: rolls a physics body with the keyboard axes, by torque.

#include "engine/core/Core.h"

namespace arena::game {

/// Applies (Horizontal, 0, Vertical) × Speed × frame time as torque to its Rigidbody.
class PlayerController : public Component {
public:
    /// Torque per unit of axis input, per second.
    float Speed = 1;

    template <class V>
    void Reflect(V& v) {
        v.Field("Speed", Speed).Range(-100000, 100000);
    }

    void Update() override;
};

}  // namespace arena::game
