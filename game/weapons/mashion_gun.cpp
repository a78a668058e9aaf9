/*
 * ShootStart settles the whole burst's cost at the trigger, while Burst spawns the shots over
 * time.
 */
#include "game/weapons/mashion_gun.h"

#include <array>

namespace arena::game {

void mashion_gun::ShootStart() {
    if (!Ready()) return;
    RestartCooldown();
    StartRoutine(Burst());
    PlayFireEffect();
    if (recoil == 0) return;
    Recoil();
    TakeStock();
    PlayShotSound();
}

Routine mashion_gun::Burst() {
    std::array<Ref<GameObject>, kShots> shots;
    for (int i = 0; i < kShots; ++i) {
        // Shots 1 and 3 are shifted; 0, 2 and 4 are not.
        const float left = i % 2 ? kOffset : 0;
        shots[std::size_t(i)] =
            SpawnBullet(bulletPrefab.Get(), MuzzlePosition() - left * MuzzleRight());
        co_await WaitForSeconds(kGap);
    }
    // Removal is scheduled after the last gap, so the first shot lasts about 0.25 s beyond
    // liftTime.
    for (const Ref<GameObject>& shot : shots)
        if (shot) Destroy(shot.Get(), liftTime);
}

}  // namespace arena::game
