#pragma once
// CharacterBazookaWeapon: the bazooka. Each trigger starts a burst of `totalShots` rockets,
// `interval` apart, each from a random point within 1.5 units of the muzzle in x and z (the
// first in the trigger frame), and pushes the owner, always; the held bazooka takes four from
// its stock per trigger. A trigger while a burst still runs ends that burst first. It finds its
// owner in its parents and, not waiting out a first cooldown, can fire in its first frame.

#include "game/weapons/CharacterGunWeapon.h"

namespace arena::game {

/// A burst of scattered shots per trigger.
class CharacterBazookaWeapon : public CharacterGunWeapon {
public:
    /// Half the side of the square the shots start in around the muzzle, world units.
    static constexpr float kScatter = 1.5f;

    /// Shots per burst, 0 and up.
    int totalShots = 4;
    /// Game seconds between two shots of a burst, 0 and up.
    float interval = 0.05f;
    /// The running burst, if any.
    RoutineHandle multipleShootCor;

    template <class V>
    void Reflect(V& v) {
        CharacterGunWeapon::Reflect(v);
        v.Field("totalShots", totalShots).Range(0, 1000);
        v.Field("interval", interval).Range(0, 3600);
    }

    void ShootStart() override;
    int StockPerTrigger() const override { return 4; }

protected:
    void Initialization() override { FindOwnerInParents(); }
    /// Ends a running burst, then starts a new one.
    void StartBurst();
    /// A burst has ended, having fired: all its shots, or cut short by the next trigger.
    virtual void BurstEnded() {}

private:
    Routine MultipleShoot();
};

}  // namespace arena::game
