#pragma once
// FloatingCannon: the floating cannon. It fires a random moment after its cooldown (each call
// draws a fresh delay up to RandomMax, so a held trigger fires at an uneven beat) in a random
// whole direction within ±RandomFirePosition degrees of the muzzle's forward (its missiles home
// in on their own). Unless its recoil is 0 it pushes, takes one from the held stock and plays
// its sound.

#include "game/weapons/CharacterGunWeapon.h"

namespace arena::game {

/// One shot in a random direction, a random moment after each cooldown.
class FloatingCannon : public CharacterGunWeapon {
public:
    /// Longest extra wait after the cooldown, game seconds, 0 and up.
    float RandomMax = 1;
    /// Shots leave within [-RandomFirePosition, RandomFirePosition - 1] degrees, 1 and up.
    int RandomFirePosition = 75;

    template <class V>
    void Reflect(V& v) {
        CharacterGunWeapon::Reflect(v);
        v.Field("RandomMax", RandomMax).Range(0, 3600);
        v.Field("RandomFirePosition", RandomFirePosition).Range(1, 360);
    }

    void ShootStart() override;
    int StockPerTrigger() const override { return 1; }

protected:
    void Initialization() override { FindOwnerAtRoot(); }
};

}  // namespace arena::game
