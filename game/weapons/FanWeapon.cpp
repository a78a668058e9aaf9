/*
 * Spaces the blades evenly by index, spawns them at the muzzle and schedules the removal of each.
 */
#include "game/weapons/FanWeapon.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace arena::game {

void FanWeapon::Initialization() {
    FindOwnerAtRoot();
    --Bulletnumber;
}

int FanWeapon::Blades() const {
    if (Bulletangle == 0) return 1;  // every blade would fly the same line
    return std::max(Bulletnumber + 1, 1);
}

float FanWeapon::BladeAngle(int k) const {
    const int n = Blades();
    // Both ends are included, hence n - 1: three blades over ±20 fly at -20, 0 and 20. A lone
    // blade is split off to avoid dividing by zero.
    return n == 1 ? 0.0f : -Bulletangle + 2 * Bulletangle * float(k) / float(n - 1);
}

void FanWeapon::Fan() {
    const int n = Blades();
    for (int k = 0; k < n; ++k) {
        if (GameObject* blade = SpawnBullet2(bulletPrefab2.Get(), MuzzlePosition(), BladeAngle(k)))
            Destroy(blade, liftTime);
        PlayFireEffect();
    }
}

}  // namespace arena::game
