#pragma once
// CharacterDoubleBulletWeapon: twin barrels for a figure that carries its weapon on itself (a
// tower, an enemy), fired by its brain. Each trigger sends two shots side by side, a quarter
// unit either side of the muzzle, each removed after liftTime; no push, stock or sound.

#include "game/weapons/CharacterWeapon.h"

namespace arena::game {

/// Two parallel shots per trigger, from the figure's own object.
class CharacterDoubleBulletWeapon : public CharacterWeapon {
public:
    /// How far each shot starts from the muzzle, to its right and left, world units.
    static constexpr float kSpread = 0.25f;

    template <class V>
    void Reflect(V& v) {
        CharacterWeapon::Reflect(v);
    }

    void ShootStart() override;
};

}  // namespace arena::game
