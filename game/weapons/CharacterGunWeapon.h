#pragma once
// CharacterGunWeapon: a weapon that pushes its shooter back along the shooter's facing on every
// trigger, whether or not the cooldown let the shot go. It is also the base of the weapon
// family's members that push (every member with `recoil`): it holds the push and the three ways
// a member finds its owner, the standard shot, and the turned shot of the fans and the cannon.
//
// Owner lookup, three variants:
//   - on its own object (this class, and the enemies' and towers' weapons): the figure's
//     Character and mover are on the weapon's object;
//   - at the root (the player's held weapons): the owner is the Character at the root of the
//     hierarchy, and the push goes to the registered player;
//   - in the parents (bazooka, railgun, shadow ball): the owner is the nearest Character on the
//     weapon's object or an ancestor, and the push goes to it.
// A weapon made where none is found (a preview, a test scene without a player) has no push.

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
    /// Creates one projectile at `position` flying along the muzzle's forward turned by `angle`
    /// degrees about the world vertical; set up as SpawnBullet does, except that it keeps its
    /// template's lifetime.
    virtual GameObject* SpawnBullet2(GameObject* bulletTemplate, Vector3 position, float angle);

protected:
    void Initialization() override;
    /// The push: -(forward of rotationModel) × recoil on movement.
    void Recoil();
    /// movement, orientation and rotationModel from `figure`'s object.
    void TakeShooterFrom(GameObject* figure);
    /// The root variant of the owner lookup, after the base set-up.
    void FindOwnerAtRoot();
    /// The parent variant of the owner lookup (the base set-up is the caller's choice).
    void FindOwnerInParents();
    /// The standard shot: when the cooldown has passed, the base shot and, unless recoil is 0,
    /// the push. True when it pushed: the members count their stock then.
    bool StandardShot();
};

}  // namespace arena::game
