#include "game/weapons/CharacterCollisionWeapon.h"

#include "engine/physics/Physics.h"
#include "game/health/CharacterHealth.h"

namespace arena::game {

void CharacterCollisionWeapon::Attack() {
    for (Collider* c : Physics::OverlapSphere(transform().position(), attackRange, attackLayer))
        if (auto* health = c->gameObject().GetComponent<CharacterHealth>()) {
            health->OnDamage(damage);
            ShowAttack();
        }
}

}  // namespace arena::game
