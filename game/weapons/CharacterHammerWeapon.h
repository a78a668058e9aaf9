#pragma once
// CharacterHammerWeapon: the sledgehammer. Each blow (one per fireRate) sends out its quake shot
// from the hammer head, knocks the camera (its ImpulseSource) and, with a non-zero recoil,
// pushes the player, swings the weapon's animator ("Atk") and, held, takes one from the stock.

#include "engine/anim/Animator.h"
#include "engine/render/ImpulseSource.h"
#include "game/weapons/CharacterGunWeapon.h"

namespace arena::game {

/// A heavy blow that shakes the camera.
class CharacterHammerWeapon : public CharacterGunWeapon {
public:
    /// The camera knock of a blow; optional.
    Ref<ImpulseSource> impulseSource;
    /// The weapon's animator (the swing); optional.
    Ref<Animator> WeaponAnimator;

    template <class V>
    void Reflect(V& v) {
        CharacterGunWeapon::Reflect(v);
        v.Field("impulseSource", impulseSource);
        v.Field("WeaponAnimator", WeaponAnimator);
    }

    void ShootStart() override;
    int StockPerTrigger() const override { return 1; }

protected:
    void Initialization() override { FindOwnerAtRoot(); }
};

}  // namespace arena::game
