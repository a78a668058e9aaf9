#pragma once
// FlameExplosion: the flame thrower. While the attack stick is pushed it breathes one gout of
// flame per fireRate (no muzzle flash: the flames are their own light), pushes the player
// gently and, held, spends one shot a gout; its roar runs on while it breathes instead of
// starting over with every gout. Shoot2 (bound in scenes) lets out one burst of Bullet2 from
// BulletExplosion, without a cooldown.

#include "game/weapons/CharacterGunWeapon.h"

namespace arena::game {

/// A stream of short-lived flames, its sound held while it breathes.
class FlameExplosion : public CharacterGunWeapon {
public:
    /// The burst Shoot2 lets out.
    Ref<GameObject> Bullet2;
    /// Where that burst starts.
    Ref<Transform> BulletExplosion;

    template <class V>
    void Reflect(V& v) {
        CharacterGunWeapon::Reflect(v);
        v.Field("Bullet2", Bullet2);
        v.Field("BulletExplosion", BulletExplosion);
        v.Op("Shoot2", &FlameExplosion::Shoot2);
    }

    void ShootStart() override;
    /// One Bullet2 at BulletExplosion, now.
    void Shoot2();
    int StockPerTrigger() const override { return 1; }

protected:
    void Initialization() override { FindOwnerAtRoot(); }
};

}  // namespace arena::game
