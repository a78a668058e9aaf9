#pragma once
// CharacterGunWeapon: a weapon that pushes its shooter back along the shooter's facing on every
// trigger, whether or not the cooldown let the shot go.

#include "game/characters/CharacterMovement.h"
#include "game/characters/CharacterOrientation.h"
#include "game/weapons/CharacterWeapon.h"

namespace arena::game {

/// CharacterWeapon with recoil on the shooter.
class CharacterGunWeapon : public CharacterWeapon {
public:
    /// Strength of the push on the shooter, 0 and up (0: no push).
    float recoil = 0;
    /// Receives the push.
    Ref<CharacterMovement> movement;
    /// Gives the rotation model.
    Ref<CharacterOrientation> orientation;
    /// The orientation's rotation model; its forward is the shooter's facing.
    Ref<Transform> rotationModel;

    template <class V>
    void Reflect(V& v) {
        CharacterWeapon::Reflect(v);
        v.Field("recoil", recoil).Range(0, 100000);
        v.State("movement", movement);
        v.State("orientation", orientation);
        v.State("rotationModel", rotationModel);
    }

    void ShootStart() override;

protected:
    void Initialization() override;
    /// The push: -(forward of rotationModel) × recoil on movement.
    void Recoil();
    /// movement, orientation and rotationModel from `figure`'s object.
    void TakeShooterFrom(GameObject* figure);
};

}  // namespace arena::game
