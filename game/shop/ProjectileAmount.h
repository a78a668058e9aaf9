#pragma once
// ProjectileAmount: the projectile shop's amount chooser. It moves in steps of 5 and never lets
// the weapon's stock plus the amount pass the stock cap; choosing another weapon starts it
// again at 0, so an amount chosen for a weapon with little stock cannot be carried over to one
// with more.

#include "game/shop/ShopPurchase.h"

#include <cstdint>
#include <string>

namespace arena::game {

/// The amount of projectiles chosen for one weapon, and its price.
class ProjectileAmount {
public:
    /// Projectiles added or taken away per press.
    static constexpr std::int32_t kStep = 5;

    /// Chooses the weapon the amount is for; another weapon than before resets the amount.
    void ForWeapon(const std::string& name);
    /// One step more, unless stock + amount would pass the cap; true when it moved.
    bool Add(std::int32_t stock);
    /// One step less, never below 0; true when it moved.
    bool Minus();
    /// Back to 0 (after a purchase).
    void Reset() { amount_ = 0; }

    std::int32_t Amount() const { return amount_; }
    /// Coins the chosen amount costs.
    std::int32_t Price() const { return amount_ * ShopPurchase::kProjectilePrice; }
    const std::string& Weapon() const { return weapon_; }

private:
    std::string weapon_;
    std::int32_t amount_ = 0;
};

}  // namespace arena::game
