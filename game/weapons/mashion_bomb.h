#pragma once
// mashion_bomb: the machine bomb. It fires on the mouse button, not the attack stick: while the
// player, in control, holds the primary button, it turns to the stick (if one is pushed) and
// tries both of its cooldowns. The first only flashes the muzzle and pushes; the second, its
// own, throws a fan of bombs (FanWeapon). It counts no stock and has no sound of its own (each
// bomb's is heard from the bomb).

#include "game/weapons/FanWeapon.h"

namespace arena::game {

/// A fan of bombs on its own cooldown while the mouse button is held.
class mashion_bomb : public FanWeapon {
public:
    /// Earliest game time of the next fan, seconds.
    float _nextFireTime2 = 0;

    template <class V>
    void Reflect(V& v) {
        FanWeapon::Reflect(v);
        v.State("_nextFireTime2", _nextFireTime2);
        v.Op("ShootStart2", &mashion_bomb::ShootStart2);
    }

    /// The flash and the push, on the first cooldown.
    void ShootStart() override;
    /// The fan of bombs, on the second cooldown.
    virtual void ShootStart2();

protected:
    void Initialization() override;
    void HandleInput() override;
};

}  // namespace arena::game
