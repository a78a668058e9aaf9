/*
 * Fires by charging: HandleInput adds up frame time while the stick is pushed and, past
 * ChargeTime, calls ShootStart and Shoot2 together and starts the charge over. The two keep
 * separate cooldowns, _nextFireTime and _nextFTime, so one can be refused while the other fires.
 */
#include "game/weapons/IceExplosion.h"

namespace arena::game {

void IceExplosion::Initialization() {
    FindOwnerAtRoot();
    timer = 0;
    _nextFTime = Now() + fireRate;
}

void IceExplosion::HandleInput() {
    if (!OwnedByPlayer() || _character->characterState != CharacterConditions::ControlledMovement)
        return;
    CharacterMovement* mover = movement.Get();
    if (!AtkBtn::IfShoot.get()) {
        // Letting go early discards the charge; nothing carries over to the next push.
        timer = 0;
        if (mover) mover->SetSpeed(kWalkingSpeed);
        return;
    }
    timer += Time::DeltaTime();
    if (_atkBtn) _atkBtn->CharacterRotation();
    if (timer <= ChargeTime) return;
    ShootStart();
    Shoot2();
    if (mover) mover->SetSpeed(kWalkingSpeed);
    timer = 0;
}

void IceExplosion::ShootStart() {
    if (!Ready()) return;
    RestartCooldown();
    SpawnBullet(bulletPrefab.Get(), MuzzlePosition());
    if (recoil == 0) return;
    Recoil();
    BulletAcount -= StockPerTrigger();  // in every copy, held or not
    if (OwnedByPlayer()) PlayShotSound();
}

void IceExplosion::Shoot2() {
    if (_nextFTime > Now() || !BulletExplosion) return;
    _nextFTime = Now() + fireRate;
    const Vector3 at = BulletExplosion->position();
    GameObject* first = SpawnBullet(Bullet2.Get(), at);
    if (!first) return;
    const Quaternion facing = first->transform().rotation();
    // Multiplying from the left turns the side shots about the world's up axis, whatever the first
    // one's pitch.
    for (float angle : {kSideAngle, -kSideAngle})
        if (GameObject* side = SpawnBullet(Bullet2.Get(), at))
            side->transform().SetRotation(math::AngleAxis(angle, math::kUp) * facing);
}

}  // namespace arena::game
