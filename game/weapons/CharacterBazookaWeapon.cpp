/*
 * Runs the burst as a routine: ShootStart pushes, takes stock and plays the sound once per
 * trigger, while MultipleShoot spawns the shots over the following frames.
 */
#include "game/weapons/CharacterBazookaWeapon.h"

#include "engine/core/RoutineScheduler.h"

namespace arena::game {

void CharacterBazookaWeapon::ShootStart() {
    if (!Ready()) return;
    RestartCooldown();
    StartBurst();
    Recoil();
    TakeStock();
    PlayShotSound();
}

void CharacterBazookaWeapon::StartBurst() {
    // A burst with no shots ends before its handle is kept: ask the scheduler, not the handle.
    if (RoutineScheduler::Current().IsRunning(multipleShootCor)) {
        // A stopped routine never reaches its own last lines, so the handle reset and BurstEnded()
        // are done here.
        StopRoutine(multipleShootCor);
        multipleShootCor = {};
        BurstEnded();
    }
    multipleShootCor = StartRoutine(MultipleShoot());
}

Routine CharacterBazookaWeapon::MultipleShoot() {
    for (int i = 0; i < totalShots; ++i) {
        const float dx = Random::Range(-kScatter, kScatter);
        const float dz = Random::Range(-kScatter, kScatter);
        if (GameObject* shot =
                SpawnBullet(bulletPrefab.Get(), MuzzlePosition() + Vector3{dx, 0, dz}))
            Destroy(shot, liftTime);
        PlayFireEffect();
        // The wait follows the last shot too: four shots 0.05 apart end the burst about 0.2
        // seconds after the first.
        co_await WaitForSeconds(interval);
    }
    multipleShootCor = {};
    BurstEnded();
}

}  // namespace arena::game
