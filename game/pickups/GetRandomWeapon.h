#pragma once
// GetRandomWeapon: the random weapon pickup. Untouched, it is gone after 30 s. The run's player
// touching it gets a weapon drawn at random among the owned ones with projectile stock left (never
// the starting handgun), and that weapon's stock goes down by one; with nothing to draw the player
// keeps the weapon. Either way the pickup goes at once.

#include "game/pickups/TouchPickup.h"

#include <string>
#include <vector>

namespace arena::game {

/// A pickup that swaps in a random owned weapon with stock.
class GetRandomWeapon : public TouchPickup {
public:
    /// Game seconds an untouched pickup lies before it goes.
    static constexpr float kLifetime = 30;

    /// The candidates of the last draw.
    std::vector<std::string> GetName;

    GetRandomWeapon() : TouchPickup(kLifetime) {}

    template <class V>
    void Reflect(V& v) {
        v.State("GetName", GetName);
        TouchPickup::Reflect(v);
        v.Op("ChangeWeapon", &GetRandomWeapon::ChangeWeapon);
    }

    /// Draws among the owned weapons with stock, swaps it in, then spends one of its projectiles.
    void ChangeWeapon();

private:
    void Take() override { ChangeWeapon(); }
};

}  // namespace arena::game
