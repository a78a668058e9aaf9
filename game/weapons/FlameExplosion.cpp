/*
 * Spawns one flame per allowed trigger; push and stock follow only when recoil is non-zero, and
 * the roar then only for the player.
 */
#include "game/weapons/FlameExplosion.h"

#include "engine/audio/AudioSource.h"

namespace arena::game {

void FlameExplosion::ShootStart() {
    if (!Ready()) return;
    RestartCooldown();
    SpawnBullet(bulletPrefab.Get(), MuzzlePosition());
    if (recoil == 0) return;
    Recoil();
    TakeStock();
    if (!OwnedByPlayer()) return;
    if (auto* roar = GetComponent<AudioSource>(); roar && !roar->isPlaying()) roar->Play();
}

void FlameExplosion::Shoot2() {
    if (BulletExplosion) SpawnBullet(Bullet2.Get(), BulletExplosion->position());
}

}  // namespace arena::game
