#pragma once
// MeleeExplosionProjectile: a blow that lands like any shot (damage, push, impact effect, gone)
// and, on a target, also leaves its blast effect where the target stood and raises OnHitEvent,
// which the fist listens to for its closing animation.

#include "game/projectiles/Projectile.h"

namespace arena::game {

/// An ordinary hit with a blast effect at the target and a hit event.
class MeleeExplosionProjectile : public Projectile {
public:
    /// Template of the blast left at the hit target's position; optional.
    Ref<GameObject> explosionEffect;
    /// Raised when the blow lands on a target.
    Event<> OnHitEvent;

    template <class V>
    void Reflect(V& v) {
        Projectile::Reflect(v);
        v.Field("explosionEffect", explosionEffect);
        v.Field("OnHitEvent", OnHitEvent);
    }

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace arena::game
