#include "game/weapons/CharacterCollisionWeapon.h"

#include "engine/physics/Physics.h"
#include "game/health/CharacterHealth.h"

namespace arena::game {
namespace {

/// The name a bite goes by among the damage sources.
constexpr const char* kBite = "Bite";

}  // namespace

void CharacterCollisionWeapon::Attack() {
    for (Collider* c : Physics::OverlapSphere(transform().position(), attackRange, attackLayer))
        if (auto* health = c->gameObject().GetComponent<CharacterHealth>()) {
            health->OnDamageFrom(damage, AttackSource(kBite));
            ShowAttack();
        }
}

}  // namespace arena::game
