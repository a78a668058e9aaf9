/*
 * Spawns its bomb directly instead of through StandardShot; without a firePosition the cooldown
 * still restarts but no bomb appears.
 */
#include "game/weapons/bomb.h"

namespace arena::game {

void bomb::Initialization() {
    FindOwnerAtRoot();
}

void bomb::ShootStart() {
    if (!Ready()) return;
    RestartCooldown();
    if (firePosition) SpawnBullet(bulletPrefab.Get(), firePosition->position());
    PlayFireEffect();
    if (recoil != 0) Recoil();
}

}  // namespace arena::game
