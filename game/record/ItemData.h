#pragma once
// One entry of the item catalogue: a plain value record, copied by value.

#include <cstdint>
#include <string>

namespace arena::game {

/// A catalogue item (weapon or clothing). The empty entry (all defaults) stands for "not found".
/// The pictures of an entry (name image, shop picture, weapon picture, lottery picture) join
/// this record once the engine has a sprite type.
struct ItemData {
    /// Item name, the key used everywhere (also in the player record's dictionaries).
    std::string Name;
    /// Attack rating, shown as Attack / 10.
    std::int32_t Attack = 0;
    /// Recoil rating, shown as Recoil / 10.
    std::int32_t Recoil = 0;
    /// Range rating, shown as AttackDistance / 10.
    std::int32_t AttackDistance = 0;
    /// Description text of the weapon details view.
    std::string WeaponDescribe;
    /// Coin price in the shop, >= 0.
    std::int32_t Price = 0;
    /// Weight of the item in the lottery draw, >= 0.
    float Probability = 0;
    /// Shots the weapon carries into a run.
    std::int32_t WeaponProjectileUpperLimit = 0;
};

}  // namespace arena::game
