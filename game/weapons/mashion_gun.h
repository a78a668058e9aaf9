#pragma once
// mashion_gun: the submachine gun. Each trigger starts a burst of five shots 0.05 s apart,
// alternating between the muzzle and half a unit to its left (read at each shot, so the burst
// follows the turning shooter); a new trigger starts another burst beside a running one. The
// push, the sound and five from the held stock come with the trigger, unless its recoil is 0.

#include "game/weapons/CharacterGunWeapon.h"

namespace arena::game {

/// Five alternating shots per trigger.
class mashion_gun : public CharacterGunWeapon {
public:
    static constexpr int kShots = 5;
    /// Game seconds between two shots of a burst.
    static constexpr float kGap = 0.05f;
    /// How far every second shot starts left of the muzzle, world units.
    static constexpr float kOffset = 0.5f;

    template <class V>
    void Reflect(V& v) {
        CharacterGunWeapon::Reflect(v);
    }

    void ShootStart() override;
    int StockPerTrigger() const override { return kShots; }

protected:
    void Initialization() override { FindOwnerAtRoot(); }

private:
    Routine Burst();
};

}  // namespace arena::game
