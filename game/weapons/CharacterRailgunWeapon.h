#pragma once
// CharacterRailgunWeapon: the railgun. A trigger fires the bazooka's burst at once, but the kick
// and the sound come 0.4 s later, as the charge lets go. The held railgun takes one from its
// stock for every burst that fired: when the burst has fired all its shots, or when the next
// trigger cuts it short (a held railgun whose bursts were always cut would otherwise never run
// out).

#include "game/weapons/CharacterBazookaWeapon.h"

namespace arena::game {

/// The bazooka's burst with a delayed kick, one from the stock per burst.
class CharacterRailgunWeapon : public CharacterBazookaWeapon {
public:
    /// Game seconds from the trigger to the kick and the sound.
    static constexpr float kKickDelay = 0.4f;

    template <class V>
    void Reflect(V& v) {
        CharacterBazookaWeapon::Reflect(v);
    }

    void ShootStart() override;
    int StockPerTrigger() const override { return 1; }

protected:
    void BurstEnded() override { TakeStock(); }

private:
    Routine Kick();
};

}  // namespace arena::game
