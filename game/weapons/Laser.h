#pragma once
// Laser: the laser gun. It does not fire shots: while the attack is held (whatever the player's
// condition) it turns to the stick, shows its beam (LaserAtk, whose LaserProjectile deals the
// damage), hands the beam its damage, pushes the player every frame and keeps its sound going;
// let go, it hides the beam. Its stock is spent by the drain: one shot when the attack starts
// and one every 0.15 s while it is held.
//
// There is one drain per laser, whoever asks for it (the beam each time it is shown, the
// weapon each frame the beam is out): a drain already running is not doubled, and a beam that
// is out always has one, so the beam neither costs twice nor shines for free.

#include "game/projectiles/IAmmunitionDrain.h"
#include "game/weapons/CharacterGunWeapon.h"

namespace arena::game {

/// A beam shown while the attack is held, its stock drained over time.
class Laser : public CharacterGunWeapon, public IAmmunitionDrain {
public:
    /// Game seconds between two shots the drain takes.
    static constexpr float kDrainPeriod = 0.15f;

    /// The beam object, carrying a LaserProjectile.
    Ref<GameObject> LaserAtk;

    template <class V>
    void Reflect(V& v) {
        CharacterGunWeapon::Reflect(v);
        v.Field("LaserAtk", LaserAtk);
        v.Op("StartBulletLoss", &Laser::StartBulletLoss);
    }

    /// The beam is the weapon's input handling; a trigger fires nothing.
    void ShootStart() override {}
    void StartBulletLoss() override;
    /// The drain runs.
    bool Draining() const;
    int StockPerTrigger() const override { return 1; }

protected:
    void Initialization() override { FindOwnerAtRoot(); }
    void HandleInput() override;

private:
    void Shine();
    Routine BulletLoss();

    RoutineHandle drain_;
};

}  // namespace arena::game
