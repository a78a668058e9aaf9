#pragma once
// MineLauncher: the mine launcher. A held weapon (owner at the root) that launches one mine per
// trigger with the standard shot's push, and never counts its stock.

#include "game/weapons/CharacterGunWeapon.h"

namespace arena::game {

/// The mine launcher: one mine per trigger, pushing, never counting stock.
class MineLauncher : public CharacterGunWeapon {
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
