/*
 * The collider's trigger flag is the bomb's whole flight state. While it is set, each physics step
 * flies the arc; TurnSolid clears it and hands the motion to the rigidbody. The lifetime runs down
 * in both states and ends in Explode.
 */
#include "game/projectiles/ParabolicBombProjectile.h"

#include "game/projectiles/SpawnExplosion.h"

namespace arena::game {

void ParabolicBombProjectile::Initialization() {
    ParabolicProjectile::Initialization();
    _collider = GetComponent<Collider>();
}

void ParabolicBombProjectile::FixedUpdate() {
    if (Arcing()) ParabolicProjectile::FixedUpdate();
}

void ParabolicBombProjectile::DestroyMeCountdown() {
    if (_destroyTime == kUnlimited || spent()) return;
    _destroyTime -= Time::DeltaTime();
    if (_destroyTime <= 0) Explode();
}

void ParabolicBombProjectile::OnTriggerEnter(Collider& other) {
    if (spent() || !targetLayerMask.Contains(other.gameObject().layer)) return;
    TurnSolid();
}

void ParabolicBombProjectile::TurnSolid() {
    if (!Arcing()) return;
    _collider->isTrigger = false;
    if (Rigidbody* body = _rigidbody.Get()) {
        body->useGravity = true;
        body->isKinematic = false;
        body->collisionDetectionMode = CollisionDetectionMode::Continuous;
        // With the trigger flag off no further arc step runs, so this is the last step's velocity:
        // initSpeed.y 5 and gravity.y -8 give -3, already falling.
        body->velocity = ArcVelocity();
    }
}

void ParabolicBombProjectile::Explode() {
    SpawnExplosion(Explosion.Get(), transform().position(), ExplosionRotation(), _damage, source);
    Remove();
}

}  // namespace arena::game
