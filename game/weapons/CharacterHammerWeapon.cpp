/*
 * Checks the cooldown before anything else, so a blocked blow neither shakes nor pushes; zero
 * recoil returns before swing and stock.
 */
#include "game/weapons/CharacterHammerWeapon.h"

namespace arena::game {

void CharacterHammerWeapon::ShootStart() {
    if (!Ready()) return;
    CharacterWeapon::ShootStart();
    if (impulseSource) impulseSource->GenerateImpulse();
    if (recoil == 0) return;
    Recoil();
    if (WeaponAnimator) WeaponAnimator->SetTrigger("Atk");
    TakeStock();
}

}  // namespace arena::game
