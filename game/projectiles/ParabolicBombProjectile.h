#pragma once
// ParabolicBombProjectile: a thrown bomb. It flies its arc while its collider is a trigger; the
// first collider on its target layers that it meets turns it into a solid body that falls under
// the physics world's gravity and rolls and bounces (it keeps the arc's velocity), with
// continuous collision so it does not sink through the ground. When its lifetime runs out it
// explodes where it is; a lifetime of -1 never does.
//
// The landmine shot and the planted landmine start the same way and end their own way.

#include "game/projectiles/ParabolicProjectile.h"

namespace arena::game {

/// A thrown bomb that turns solid on contact and explodes at the end of its lifetime.
class ParabolicBombProjectile : public ParabolicProjectile {
public:
    /// The explosion template; its Projectile takes the bomb's damage.
    Ref<GameObject> Explosion;
    /// The bomb's own collider, a trigger while it flies.
    Ref<Collider> _collider;

    template <class V>
    void Reflect(V& v) {
        ParabolicProjectile::Reflect(v);
        v.Field("Explosion", Explosion);
        v.State("_collider", _collider);
    }

    void Initialization() override;
    /// The arc, only while the collider is a trigger.
    void FixedUpdate() override;
    /// Explodes (and is removed) once the lifetime has run out.
    void DestroyMeCountdown() override;
    /// A collider on a target layer turns the bomb solid.
    void OnTriggerEnter(Collider& other) override;

    /// Still flying its arc: the collider is a trigger.
    bool Arcing() const { return _collider && _collider->isTrigger; }

protected:
    /// From a flying trigger to a solid body under gravity, carrying the arc's velocity.
    void TurnSolid();
    /// The explosion where the bomb is, then the bomb's removal.
    virtual void Explode();
    /// How the explosion is turned: not at all.
    virtual Quaternion ExplosionRotation() const { return math::Identity(); }
};

}  // namespace arena::game
