#pragma once
// WeaponSwapPickup: a weapon rack lying in the level. The run's player walking into it opens the
// weapon-swap screen (DropWeaponChange), which stops the game until a weapon is chosen or the
// current one kept; the rack goes at once. Untouched, it is gone after 30 s.

#include "game/pickups/TouchPickup.h"

namespace arena::game {

/// A pickup that opens the weapon-swap screen for the player who takes it.
class WeaponSwapPickup : public TouchPickup {
public:
    /// Game seconds an untouched rack lies before it goes.
    static constexpr float kLifetime = 30;

    WeaponSwapPickup() : TouchPickup(kLifetime) {}

    template <class V>
    void Reflect(V& v) {
        TouchPickup::Reflect(v);
    }

private:
    void Take() override;
};

}  // namespace arena::game
