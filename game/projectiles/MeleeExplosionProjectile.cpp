#include "game/projectiles/MeleeExplosionProjectile.h"

namespace arena::game {

void MeleeExplosionProjectile::OnTriggerEnter(Collider& other) {
    if (spent()) return;  // a second collider in the same step meets a blow already landed
    Projectile::OnTriggerEnter(other);
    if (!targetLayerMask.Contains(other.gameObject().layer)) return;
    if (explosionEffect)
        Instantiate(*explosionEffect, other.transform().position(), math::Identity());
    OnHitEvent.Invoke();
}

}  // namespace arena::game
