/*
 * Chooses the missile's target at the start and searches again while that target is missing or
 * dead. A living target is kept even if another figure comes nearer.
 */
#include "game/projectiles/MissileLockOn.h"

#include "engine/physics/Physics.h"
#include "game/health/CharacterHealth.h"

namespace arena::game {
namespace {

bool Living(const Transform* target) {
    if (!target) return false;
    const auto* health = target->gameObject().GetComponent<CharacterHealth>();
    // A target with no health component on its own object counts as living, so it is not replaced.
    return !health || !health->IsDead();
}

}  // namespace

void MissileLockOn::Start() {
    if (Missile* missile = _missile.Get()) LockOn(*missile);
}

void MissileLockOn::FixedUpdate() {
    Missile* missile = _missile.Get();
    if (!missile || Living(missile->MissileTarget.Get())) return;
    if (float(Time::GameTime()) >= _nextSearch) LockOn(*missile);
}

void MissileLockOn::LockOn(Missile& missile) {
    const Vector3 at = transform().position();
    CharacterHealth* nearest = nullptr;
    // Distances are compared squared: range 18 starts best at 324, and a figure 10 units away
    // scores 100 and takes the lead. A figure whose collider reaches into the sphere but whose
    // origin lies 18 or more away is passed over.
    float best = range * range;
    for (Collider* c : Physics::OverlapSphere(at, range, targetLayers)) {
        auto* health = c->gameObject().GetComponentInParent<CharacterHealth>();
        if (!health || health->IsDead() || !health->gameObject().CompareTag(missile.targetTag))
            continue;
        const Vector3 d = health->transform().position() - at;
        if (float d2 = glm::dot(d, d); d2 < best) best = d2, nearest = health;
    }
    missile.SetTarget(nearest ? &nearest->transform() : nullptr);
    _nextSearch = float(Time::GameTime()) + searchInterval;
}

}  // namespace arena::game
