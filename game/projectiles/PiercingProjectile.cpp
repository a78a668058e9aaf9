/*
 * Applies a hit without ending the shot: a collider on a target layer takes damage, push and
 * effect, with no Remove. Colliding then receives the touched object, target or not.
 */
#include "game/projectiles/PiercingProjectile.h"

#include "game/characters/CharacterMovement.h"
#include "game/health/CharacterHealth.h"

namespace arena::game {

void PiercingProjectile::OnEnter(Collider& other) {
    GameObject& touched = other.gameObject();
    if (targetLayerMask.Contains(touched.layer)) {
        if (auto* health = touched.GetComponent<CharacterHealth>()) health->OnDamageFrom(_damage, source);
        Push(touched.GetComponent<CharacterMovement>());
        SpawnImpactEffect();
    }
    Colliding(touched);
}

}  // namespace arena::game
