#pragma once
// IceExplosion: the charged ice blast. Holding the attack stick charges it; each time the hold
// passes ChargeTime (1 s) it lets go: a shard from the muzzle (its shot, at its cadence: the
// push, one from the stock in every copy, the sound) and a three-way blast of Bullet2 from
// BulletExplosion, straight on and turned 45° either side (only their faces turn: they fly
// along the muzzle), on a cooldown of its own. Letting go of the stick starts the charge over.
// It works only for the player in ControlledMovement, and keeps the player's walking speed at 10.

#include "game/weapons/CharacterGunWeapon.h"

namespace arena::game {

/// Charges while held and releases a shard and a three-way blast each ChargeTime.
class IceExplosion : public CharacterGunWeapon {
public:
    /// The player's walking speed while the weapon is held, units per second.
    static constexpr float kWalkingSpeed = 10;
    /// Degrees the side blasts turn from the first.
    static constexpr float kSideAngle = 45;

    /// The blast template.
    Ref<GameObject> Bullet2;
    /// Where the blast starts.
    Ref<Transform> BulletExplosion;
    /// Game seconds of holding per release, above 0.
    float ChargeTime = 1;
    /// Earliest game time of the next blast, seconds.
    float _nextFTime = 0;
    /// Game seconds held since the last release.
    float timer = 0;

    template <class V>
    void Reflect(V& v) {
        CharacterGunWeapon::Reflect(v);
        v.Field("Bullet2", Bullet2);
        v.Field("BulletExplosion", BulletExplosion);
        v.Field("ChargeTime", ChargeTime).Range(0.001, 3600);
        v.State("_nextFTime", _nextFTime);
        v.State("timer", timer);
    }

    void ShootStart() override;
    /// The three-way blast, on its own cooldown.
    void Shoot2();
    int StockPerTrigger() const override { return 1; }

protected:
    void Initialization() override;
    void HandleInput() override;
};

}  // namespace arena::game
