#pragma once
// LaserProjectile: the laser weapon's beam. It has no lifetime: the weapon shows it while the
// attack is held and hides it when let go, and each time it is shown it starts the weapon's
// stock drain. A target inside it takes the damage, the push and a fresh impact effect when it
// enters and again in every physics step it stays, so the damage follows the physics step; then
// the bounce step runs. Unlike the flying kinds it takes its contacts from the physics step.

#include "game/projectiles/BouncingProjectile.h"

namespace arena::game {

/// The beam: damages what it touches every physics step, drains its weapon's stock while shown.
class LaserProjectile : public BouncingProjectile {
public:
    /// The laser weapon's object, whose stock drain the beam starts.
    Ref<GameObject> laser;

    template <class V>
    void Reflect(V& v) {
        BouncingProjectile::Reflect(v);
        v.Field("laser", laser);
    }

    void OnEnable() override;
    /// The straight move only: the beam lives as long as its weapon keeps it.
    void Update() override;
    void OnTriggerEnter(Collider& other) override { OnEnter(other); }
    void OnTriggerStay(Collider& other) override { OnEnter(other); }

protected:
    void OnEnter(Collider& other) override;
    void Movement() override;
};

}  // namespace arena::game
