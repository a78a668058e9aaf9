/*
 * Fires both shots of a trigger under a single cooldown, mirroring the muzzle offset by sign, with
 * one fire effect for the pair.
 */
#include "game/weapons/CharacterDoubleBulletWeapon.h"

namespace arena::game {

void CharacterDoubleBulletWeapon::ShootStart() {
    if (!Ready()) return;
    RestartCooldown();
    for (float side : {kSpread, -kSpread})
        if (GameObject* shot =
                SpawnBullet(bulletPrefab.Get(), MuzzlePosition() + side * MuzzleRight()))
            Destroy(shot, liftTime);
    PlayFireEffect();
}

}  // namespace arena::game
