/*
 * Takes ShouldMove and the swept MoveBy from the parabolic base but never calls ArcStep, so launch
 * velocity and gravity play no part. Contact and the end of the lifetime both lead to Burst.
 */
#include "game/projectiles/ShadowBallProjectile.h"

#include "game/projectiles/BlackHole.h"
#include "game/projectiles/SpawnExplosion.h"

namespace arena::game {

void ShadowBallProjectile::Initialization() {
    ParabolicProjectile::Initialization();
    _collider = GetComponent<Collider>();
}

void ShadowBallProjectile::FixedUpdate() {
    if (!ShouldMove) return;
    _movement = direction * speed * Time::DeltaTime();
    MoveBy(_movement);
}

void ShadowBallProjectile::DestroyMeCountdown() {
    if (_destroyTime == kUnlimited || _trigger2) return;
    _destroyTime -= Time::DeltaTime();
    if (_destroyTime <= 0) Burst();
}

void ShadowBallProjectile::OnTriggerEnter(Collider& other) {
    if (_trigger2 || !targetLayerMask.Contains(other.gameObject().layer)) return;
    Burst();
}

void ShadowBallProjectile::Burst() {
    if (_trigger2) return;
    // Set before anything is spawned, so a second call returns without another blast.
    _trigger2 = true;
    const Vector3 at = transform().position();
    SpawnExplosion(Explosion.Get(), at, math::Identity(), _damage, source);
    GameObject* hole =
        BlackHole ? Instantiate(*BlackHole, at + math::kUp * kBlackHoleHeight, math::Identity())
                  : nullptr;
    // The game:: qualifier is needed because the member BlackHole hides the class name. The hole
    // receives the source but not the damage.
    if (auto* pull = hole ? hole->GetComponent<game::BlackHole>() : nullptr) pull->source = source;
    Remove();
}

}  // namespace arena::game
