/*
 * Flies as a plain shot until its first target contact, then waits out a fuse and explodes. Stick
 * sets stuck(), which both halts Update and bars later contacts from starting another fuse.
 */
#include "game/projectiles/MineExplosion.h"

#include "game/projectiles/SpawnExplosion.h"

namespace arena::game {

void MineExplosion::Update() {
    if (!stuck()) Projectile::Update();
}

void MineExplosion::OnTriggerEnter(Collider& other) {
    if (spent() || stuck() || !targetLayerMask.Contains(other.gameObject().layer)) return;
    anchor_.Stick(gameObject(), other);
    StartRoutine(Fuse());
}

Routine MineExplosion::Fuse() {
    co_await WaitForSeconds(kFuseSeconds);
    SpawnExplosion(Explosion.Get(), transform().position(), LyingFlat(), _damage, source);
    Remove();
}

}  // namespace arena::game
