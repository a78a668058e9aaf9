/*
 * Fires at a random whole angle after a random extra wait.
 */
#include "game/weapons/FloatingCannon.h"

namespace arena::game {

void FloatingCannon::ShootStart() {
    // Redrawn on each call: with RandomMax 1, a call 0.2 s past the cooldown fires about one time
    // in five.
    if (Now() < _nextFireTime + Random::Range(0.0f, RandomMax)) return;
    RestartCooldown();
    const int angle = Random::Range(-RandomFirePosition, RandomFirePosition);
    SpawnBullet2(bulletPrefab.Get(), MuzzlePosition(), float(angle));
    PlayFireEffect();
    if (recoil == 0) return;
    Recoil();
    TakeStock();
    PlayShotSound();
}

}  // namespace arena::game
