#pragma once
// What the laser bolt needs of its weapon: the routine that counts the beam's stock while it
// shines. Weapons live a floor above the projectiles, so the bolt knows its weapon by this
// interface, which the laser weapon implements.

namespace arena::game {

/// A weapon that spends its stock over time while its beam is out.
class IAmmunitionDrain {
public:
    virtual ~IAmmunitionDrain() = default;
    /// Starts spending the stock, unless it is being spent already: one drain per weapon.
    virtual void StartBulletLoss() = 0;
};

}  // namespace arena::game
