#pragma once
// bomb: the bomb thrower. A held weapon (owner at the root) that throws one bomb per trigger:
// cooldown, one bomb, the muzzle effect, the push unless its recoil is 0; it neither counts
// stock nor makes a sound of its own (the bomb's fuse is heard from the bomb).

#include "game/weapons/CharacterGunWeapon.h"

namespace arena::game {

/// The bomb thrower: one bomb per trigger, silent, never counting stock.
class bomb : public CharacterGunWeapon {
public:
    template <class V>
    void Reflect(V& v) {
        CharacterGunWeapon::Reflect(v);
    }

    void ShootStart() override;
    int StockPerTrigger() const override { return 0; }

protected:
    void Initialization() override;
};

}  // namespace arena::game
