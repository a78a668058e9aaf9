/*
 * Carries a blast from creation to removal. Initialization finds the parts that Start and the
 * damage window use; Start then sets two independent timers, one ending the damage and one
 * removing the object.
 */
#include "game/projectiles/ExplosionEffect.h"

#include "game/health/CharacterHealth.h"

#include <algorithm>

namespace arena::game {

void ExplosionEffect::Initialization() {
    Projectile::Initialization();
    impulseSource = GetComponent<ImpulseSource>();
    _collider = GetComponent<Collider>();
}

void ExplosionEffect::Start() {
    if (impulseSource) impulseSource->GenerateImpulse();
    StartRoutine(CloseDamageWindow());
    // kUnlimited schedules no removal; any other negative time is raised to 0.
    if (_destroyTime != kUnlimited) Destroy(&gameObject(), std::max(_destroyTime, 0.0f));
}

Routine ExplosionEffect::CloseDamageWindow() {
    co_await WaitForSeconds(stopDamageTime);
    // Switching off the collider alone ends the trigger entries while the object and its visuals
    // stay.
    if (_collider) _collider->SetEnabled(false);
}

void ExplosionEffect::OnTriggerEnter(Collider& other) {
    GameObject& hit = other.gameObject();
    if (!targetLayerMask.Contains(hit.layer)) return;
    if (auto* health = hit.GetComponent<CharacterHealth>()) health->OnDamageFrom(_damage, source);
    // Away from the blast's centre: the body's own centre would give it no direction at all.
    if (auto* body = hit.GetComponent<Rigidbody>())
        body->AddExplosionForce(kForce, transform().position(), kRadius);
}

}  // namespace arena::game
