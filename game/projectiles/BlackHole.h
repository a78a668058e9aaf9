#pragma once
// BlackHole: what a shadow ball leaves above the place it burst. For three seconds it draws the
// figures within attackRange towards the point under it (a pull along the ground in every
// physics step, harder the farther out they are, so they gather in and do not fly through), and
// once a second it strikes every collider within that range: a character with two colliders in
// range is struck twice. After the third strike it is gone.

#include "engine/core/Core.h"
#include "engine/physics/LayerMask.h"
#include "game/characters/DamageSource.h"

namespace arena::game {

/// Three pulses of damage a second apart, and a pull towards its centre meanwhile.
class BlackHole : public Component {
public:
    /// Pulses, and game seconds between two of them.
    static constexpr int kPulses = 3;
    static constexpr float kPulseSeconds = 1;

    /// Reach of the pulses and the pull, world units, 0 and up.
    float attackRange = 2.5f;
    /// Layers it strikes and pulls.
    LayerMask attackLayer;
    /// Damage of each pulse, whole points.
    int damage = 1;
    /// Pull per unit of distance from the centre along the ground, per physics step, 0 and up
    /// (0: no pull).
    float pullForce = 0.4f;
    /// Who left it, handed on by the shadow ball that burst.
    DamageSource source;

    template <class V>
    void Reflect(V& v) {
        v.Field("attackRange", attackRange).Range(0, 1000);
        v.Field("attackLayer", attackLayer);
        v.Field("damage", damage).Range(0, 1000000);
        v.Field("pullForce", pullForce).Range(0, 1000);
    }

    void Start() override;
    void FixedUpdate() override;

private:
    Routine Pulses();
    void Pulse();
};

}  // namespace arena::game
