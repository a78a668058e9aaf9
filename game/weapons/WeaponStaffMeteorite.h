#pragma once
// WeaponStaffMeteorite: the meteor staff. It calls a meteor down only while the primary pointer
// button is held and the attack is on (on a touch screen the touch stands for the button): one
// per fireRate from its muzzle, which sits high above the caster and looks down at the ground
// ahead, so the meteor falls from the sky. Its muzzle flashes twice; with a non-zero recoil it
// pushes the player and takes one from the stock, held or not.

#include "game/weapons/CharacterGunWeapon.h"

namespace arena::game {

/// Calls meteors while the pointer button and the attack are both held.
class WeaponStaffMeteorite : public CharacterGunWeapon {
public:
    template <class V>
    void Reflect(V& v) {
        CharacterGunWeapon::Reflect(v);
    }

    WeaponStaffMeteorite() { recoil = 2; }
    void ShootStart() override;
    int StockPerTrigger() const override { return 1; }

protected:
    void Initialization() override { FindOwnerAtRoot(); }
    void HandleInput() override;
};

}  // namespace arena::game
