#pragma once
// Foldingfan: the folding fan. Each trigger throws a fan of blades (FanWeapon) and, unless its
// recoil is 0, pushes, swings the fan (the "Atk" trigger of WeaponAnimator), takes four from the
// held stock and plays its sound.

#include "engine/anim/Animator.h"
#include "game/weapons/FanWeapon.h"

namespace arena::game {

/// A fan of piercing blades per trigger.
class Foldingfan : public FanWeapon {
public:
    /// The fan's own animator, swung at each throw; optional.
    Ref<Animator> WeaponAnimator;

    template <class V>
    void Reflect(V& v) {
        FanWeapon::Reflect(v);
        v.Field("WeaponAnimator", WeaponAnimator);
    }

    void ShootStart() override;
    int StockPerTrigger() const override { return 4; }
};

}  // namespace arena::game
