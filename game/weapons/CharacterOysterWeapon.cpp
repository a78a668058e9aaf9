/*
 * Pairs a close strike with a ranged spit, both tried on each HandleInput. Attack hurts what is
 * within the bead range directly, while Attack2 only looks for a target farther out and leaves the
 * firing to ShootStart, whose cooldown spaces the spits.
 */
#include "game/weapons/CharacterOysterWeapon.h"

#include "engine/physics/Physics.h"
#include "game/health/CharacterHealth.h"

namespace arena::game {
namespace {

/// The name the pearl's strike goes by among the damage sources.
constexpr const char* kPearl = "Pearl";

}  // namespace

void CharacterOysterWeapon::HandleInput() {
    Attack();
    Attack2();
}

void CharacterOysterWeapon::Attack() {
    for (Collider* c :
         Physics::OverlapSphere(transform().position(), Bead_attackRange, BeadattackLayer))
        if (auto* health = c->gameObject().GetComponent<CharacterHealth>()) {
            // A strike deals a third of the weapon's damage: 30 gives 10.
            health->OnDamageFrom(damage / 3, AttackSource(kPearl));
            ShowAttack();
        }
}

void CharacterOysterWeapon::Attack2() {
    const Vector3 at = transform().position();
    for (Collider* c : Physics::OverlapSphere(at, Bubble_attackRange, BubbleattackLayer)) {
        const float d = math::Distance(at, c->transform().position());
        // Distance runs to the object's position, not to the collider's surface. Several targets
        // may qualify in one pass, but the first spit restarts the cooldown that ShootStart
        // checks.
        if (d > Bead_attackRange + kSpitMargin && c->gameObject().GetComponent<CharacterHealth>())
            ShootStart();
    }
}

void CharacterOysterWeapon::ShootStart() {
    if (!Ready()) return;
    RestartCooldown();
    GameObject* spit = SpawnBullet(bulletPrefab.Get(), MuzzlePosition());
    PlayFireEffect();
    if (spit) Destroy(spit, kSpitSeconds);
}

}  // namespace arena::game
