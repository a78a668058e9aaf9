#pragma once
// CharacterGrenadeWeapon: the grenade, thrown where the player aims on the aim pad. The held
// grenade puts the HUD's aim pad on screen (a copy of its AimBG template under its Aim holder):
// a tap on the pad moves the aim marker (and the aim picture) there. Each throw (one per
// fireRate while the attack is on) goes to the ground under the marker, or, where no ground is
// under it, to the point 25 units in front of the camera there, on a ballistic arc when the
// grenade is a ParabolicProjectile; the throw pushes the player by 5 at the muzzle up to 20 at
// maxDistance and beyond, and takes one from the held stock. The stock panel shows a fill of
// what is left; when it runs out the player falls back to the handgun and the pad goes.
//
// A start stock of 0 shows an empty fill (no division by zero), and an unlimited grenade
// (BulletNoLimit) shows no stock panel and is never replaced.

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/projectiles/Projectile.h"
#include "game/weapons/CharacterGunWeapon.h"

namespace arena::game {

/// A thrown weapon aimed with the on-screen aim pad.
class CharacterGrenadeWeapon : public CharacterGunWeapon {
public:
    /// The name the aim pad's copy goes by.
    static constexpr const char* kAimPadName = "AimBG(Clone)";
    /// How far in front of the camera a throw lands when no ground is under the marker.
    static constexpr float kSkyDistance = 25;

    /// Push at maxDistance and beyond, and at the muzzle, 0 and up.
    float maxRecoil = 20;
    float minRecoil = 5;
    /// Throw distance at which the push is at its greatest, world units, above 0.
    float maxDistance = 10;
    /// Layers a throw can land on.
    LayerMask groundLayer;
    /// The camera the aim looks through, found at creation.
    Ref<Camera> _camera;
    /// The aim pad on screen, its marker (first child) and its picture (second child).
    Ref<GameObject> AimBG;
    Ref<RectTransform> Aim;
    Ref<RectTransform> AimImage;

    template <class V>
    void Reflect(V& v) {
        CharacterGunWeapon::Reflect(v);
        v.Field("maxRecoil", maxRecoil).Range(0, 1000);
        v.Field("minRecoil", minRecoil).Range(0, 1000);
        v.Field("maxDistance", maxDistance).Range(0.01, 1000);
        v.Field("groundLayer", groundLayer);
        v.State("_camera", _camera);
        v.State("AimBG", AimBG);
        v.State("Aim", Aim);
        v.State("AimImage", AimImage);
        v.Op("AimMove", &CharacterGrenadeWeapon::AimMove);
        v.Op("AimImageMove", &CharacterGrenadeWeapon::AimImageMove);
    }

    void Start() override;
    void Update() override;
    void ShootStart() override;
    void OnDestroy() override;
    /// Hands `projectile` its arc from `start` to `end` when it is a ParabolicProjectile.
    virtual void SetParbolicProjectile(Projectile* projectile, Vector3 start, Vector3 end);
    /// The aim marker to the pointer.
    void AimMove();
    /// The aim picture to the pointer.
    void AimImageMove();
    /// Where a throw now would land.
    Vector3 Target() const;
    int StockPerTrigger() const override { return 1; }

protected:
    void Initialization() override;

private:
    void TakePad(GameObject& pad);
    void PutUpPad();
    void ShowFill();
    void RunOut();
    float Push(float distance) const;
};

}  // namespace arena::game
