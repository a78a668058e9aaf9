/*
 * Gates the shot behind two inputs held together, then adds a flash, push and stock count.
 */
#include "game/weapons/WeaponStaffMeteorite.h"

#include "engine/input/Input.h"

namespace arena::game {

void WeaponStaffMeteorite::HandleInput() {
    if (!OwnedByPlayer() || _character->characterState != CharacterConditions::ControlledMovement)
        return;
    if (!Input::GetMouseButton(0) || !AtkBtn::IfShoot.get()) return;
    if (_atkBtn) _atkBtn->CharacterRotation();
    ShootStart();
}

void WeaponStaffMeteorite::ShootStart() {
    // Checked here as well because the base call returns nothing, and the push and count must not
    // happen during the cooldown.
    if (!Ready()) return;
    CharacterWeapon::ShootStart();
    PlayFireEffect();
    if (recoil == 0) return;
    Recoil();
    // Counted in every copy, held or not.
    BulletAcount -= StockPerTrigger();
}

}  // namespace arena::game
