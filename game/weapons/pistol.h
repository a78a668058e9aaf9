#pragma once
// pistol: the plainest held weapon. It finds its owner at the root of its hierarchy and pushes
// the registered player; a shot with non-zero recoil pushes and, when held, counts one from the
// stock. With recoil 0 it fires forever without counting.

#include "game/weapons/CharacterGunWeapon.h"

namespace arena::game {

/// The standard single-shot player weapon.
class pistol : public CharacterGunWeapon {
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
