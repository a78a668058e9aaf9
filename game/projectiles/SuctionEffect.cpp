/*
 * Runs the field through trigger callbacks: entry deals damage, each stay callback hands the pull
 * to the figure's movement, and the routine begun in Start disables the collider, which ends both.
 */
#include "game/projectiles/SuctionEffect.h"

#include "game/characters/CharacterMovement.h"
#include "game/health/CharacterHealth.h"

#include <algorithm>

namespace arena::game {

void SuctionEffect::Initialization() {
    Projectile::Initialization();
    _collider = GetComponent<Collider>();
}

void SuctionEffect::Start() {
    StartRoutine(CloseField());
    // Only kUnlimited leaves the removal unscheduled; another time below 0 is raised to 0.
    if (_destroyTime != kUnlimited) Destroy(&gameObject(), std::max(_destroyTime, 0.0f));
}

Routine SuctionEffect::CloseField() {
    co_await WaitForSeconds(_impactTime);
    if (_collider) _collider->SetEnabled(false);
}

void SuctionEffect::OnTriggerEnter(Collider& other) {
    if (!targetLayerMask.Contains(other.gameObject().layer)) return;
    if (auto* health = other.gameObject().GetComponent<CharacterHealth>()) health->OnDamageFrom(_damage, source);
}

void SuctionEffect::OnTriggerStay(Collider& other) {
    if (!targetLayerMask.Contains(other.gameObject().layer)) return;
    // Centre minus figure points inwards and is not normalised, so its length carries the
    // distance.
    if (auto* mover = other.gameObject().GetComponent<CharacterMovement>())
        mover->SetImpact(transform().position() - other.transform().position(), kPull);
}

}  // namespace arena::game
