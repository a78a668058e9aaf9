/*
 * Anchors the mine, then lights its fuse; the blast uses the mine's position after the wait,
 * wherever the anchor has carried it.
 */
#include "game/projectiles/MineAttachment.h"

#include "game/projectiles/SpawnExplosion.h"

namespace arena::game {

void MineAttachment::explosion(Collider& other) {
    anchor_.Stick(gameObject(), other);
    StartRoutine(Fuse());
}

Routine MineAttachment::Fuse() {
    co_await WaitForSeconds(kFuseSeconds);
    SpawnExplosion(Explosion.Get(), transform().position(), LyingFlat(), damage);
    Destroy(&gameObject());
}

}  // namespace arena::game
