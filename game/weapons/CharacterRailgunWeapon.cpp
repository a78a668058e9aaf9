/*
 * Starts the burst at once and leaves recoil and sound to a routine that wakes kKickDelay later.
 */
#include "game/weapons/CharacterRailgunWeapon.h"

namespace arena::game {

void CharacterRailgunWeapon::ShootStart() {
    if (!Ready()) return;
    RestartCooldown();
    StartBurst();
    StartRoutine(Kick());
}

Routine CharacterRailgunWeapon::Kick() {
    co_await WaitForSeconds(kKickDelay);
    Recoil();
    PlayShotSound();
}

}  // namespace arena::game
