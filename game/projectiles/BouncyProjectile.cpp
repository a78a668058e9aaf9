/*
 * Applies the ordinary hit first, then the bounce step, on each entry.
 */
#include "game/projectiles/BouncyProjectile.h"

namespace arena::game {

void BouncyProjectile::OnEnter(Collider& other) {
    Projectile::OnTriggerEnter(other);
    Colliding(other.gameObject());
}

}  // namespace arena::game
