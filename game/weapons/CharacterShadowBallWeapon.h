#pragma once
// CharacterShadowBallWeapon: the shadow-ball caster. It waits one fireRate after it is made, finds
// its owner in its parents and casts one ball per trigger, the standard shot (push, one from
// the stock, unless its recoil is 0).

#include "game/weapons/CharacterGunWeapon.h"

namespace arena::game {

/// The shadow-ball caster: one ball per trigger, owner found in the parents.
class CharacterShadowBallWeapon : public CharacterGunWeapon {
public:
    template <class V>
    void Reflect(V& v) {
        CharacterGunWeapon::Reflect(v);
    }

    void ShootStart() override;
    int StockPerTrigger() const override { return 1; }

protected:
    void Initialization() override;
};

}  // namespace arena::game
