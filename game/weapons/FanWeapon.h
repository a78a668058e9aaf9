#pragma once
// FanWeapon: what the two fan weapons (the folding fan and the machine bomb) share: a fan of
// blades from `bulletPrefab2`, spread evenly over ±Bulletangle degrees about the muzzle's
// forward, each removed after liftTime. A fan weapon takes one from `Bulletnumber` when it is
// made, so the default 4 makes 3, and fires that many plus one blades: four at -20, -6.7, 6.7
// and 20 degrees. The copy the attack buff makes of a running fan takes one again and fires one
// blade fewer.
//
// The blades are counted, not stepped through as angles, so every blade flies: a single blade
// or a spread of 0 fires one blade straight ahead, and a copy whose count has fallen to nothing
// still fires that one. A Bulletnumber below 1 in the data is refused: it cannot make a fan.

#include "game/weapons/CharacterGunWeapon.h"

namespace arena::game {

/// A fan of blades over ±Bulletangle.
class FanWeapon : public CharacterGunWeapon {
public:
    /// Template of the blades.
    Ref<GameObject> bulletPrefab2;
    /// Blades per fan, less one, once the weapon is made; at least 1 in the data.
    int Bulletnumber = 4;
    /// Half the fan's spread, degrees, 0 and up.
    float Bulletangle = 20;

    FanWeapon() { recoil = 10; }

    template <class V>
    void Reflect(V& v) {
        CharacterGunWeapon::Reflect(v);
        v.Field("bulletPrefab2", bulletPrefab2);
        v.Field("Bulletnumber", Bulletnumber).Range(1, 1000);
        v.Field("Bulletangle", Bulletangle).Range(0, 360);
    }

    /// The blades the next fan fires, 1 and up.
    int Blades() const;
    /// The angle of blade `k` of a fan of `Blades()`, degrees.
    float BladeAngle(int k) const;

protected:
    /// The root variant of the owner lookup, then one blade fewer.
    void Initialization() override;
    /// Fires one fan, with the muzzle effect per blade.
    void Fan();
};

}  // namespace arena::game
