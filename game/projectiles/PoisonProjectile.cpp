/*
 * Moves the Transform directly instead of through Fly, so the flight makes no sweep and meets no
 * target by itself. Ground contact is handled in OnTriggerEnter, which leaves the spit unspent so
 * that later touches still count.
 */
#include "game/projectiles/PoisonProjectile.h"

namespace arena::game {

void PoisonProjectile::Movement() {
    _movement = direction * speed * Time::DeltaTime();
    transform().SetPosition(transform().position() + _movement);
}

void PoisonProjectile::DestroyMeCountdown() {
    flown_ += Time::DeltaTime();
    // Needed because the base count returns at once for kUnlimited.
    if (_destroyTime == kUnlimited && flown_ >= kSafetySeconds && !spent()) Remove();
    Projectile::DestroyMeCountdown();
}

void PoisonProjectile::OnTriggerEnter(Collider& other) {
    if (spent() || other.gameObject().layer != kGroundLayer) return;
    if (Boss_Poison)
        Instantiate(*Boss_Poison, transform().position() - math::kUp * kPoolDepth,
                    transform().rotation());
    if (removalScheduled_) return;
    removalScheduled_ = true;
    Destroy(&gameObject(), DestroyTime);
}

}  // namespace arena::game
