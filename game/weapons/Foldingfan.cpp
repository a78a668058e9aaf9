/*
 * Puts the fan behind the cooldown; push, swing, stock and sound follow only when recoil is
 * non-zero.
 */
#include "game/weapons/Foldingfan.h"

namespace arena::game {

void Foldingfan::ShootStart() {
    if (!Ready()) return;
    RestartCooldown();
    Fan();
    PlayFireEffect();
    if (recoil == 0) return;
    Recoil();
    if (WeaponAnimator) WeaponAnimator->SetTrigger("Atk");
    TakeStock();
    PlayShotSound();
}

}  // namespace arena::game
