/*
 * Holds one weapon's chosen amount, moved in whole steps by the shop.
 */
#include "game/shop/ProjectileAmount.h"

namespace arena::game {

void ProjectileAmount::ForWeapon(const std::string& name) {
    if (name == weapon_) return;
    weapon_ = name;
    amount_ = 0;
}

bool ProjectileAmount::Add(std::int32_t stock) {
    // With a stock of 42, 5 fits but 10 is refused.
    if (amount_ + kStep > ShopPurchase::kStockCap - stock) return false;
    amount_ += kStep;
    return true;
}

bool ProjectileAmount::Minus() {
    if (amount_ < kStep) return false;
    amount_ -= kStep;
    return true;
}

}  // namespace arena::game
