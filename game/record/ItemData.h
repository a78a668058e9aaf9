#pragma once
// One entry of the item catalogue: a plain value record, copied by value.

#include "engine/content/AssetRef.h"

#include <cstdint>
#include <string>
#include <vector>

namespace arena::game {

/// A catalogue item (weapon or clothing). The empty entry (all defaults) stands for "not found".
/// Pictures are sprites by asset reference ("asset:sprites/Name").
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
    /// The name drawn as a picture (details view, lottery result).
    AssetRef WeaponNameImage;
    /// Coin price in the shop, >= 0.
    std::int32_t Price = 0;
    /// Shop picture (shop entry, weapon-swap slots).
    AssetRef Commodity;
    /// Weapon picture without background.
    AssetRef NoBGWeaponImage;
    /// Weight of the item in the lottery draw, >= 0.
    float Probability = 0;
    /// Shots the weapon carries into a run.
    std::int32_t WeaponProjectileUpperLimit = 0;
    /// Picture on the lottery wheel.
    AssetRef LotteryWeaponImage;

    template <class V>
    void Reflect(V& v) {
        v.Field("Name", Name);
        v.Field("Attack", Attack).Range(0, 100000);
        v.Field("Recoil", Recoil).Range(0, 100000);
        v.Field("AttackDistance", AttackDistance).Range(0, 100000);
        v.Field("WeaponDescribe", WeaponDescribe);
        v.Field("WeaponNameImage", WeaponNameImage);
        v.Field("Price", Price).Range(0, 1000000000);
        v.Field("Commodity", Commodity);
        v.Field("NoBGWeaponImage", NoBGWeaponImage);
        v.Field("Probability", Probability).Range(0, 1000000);
        v.Field("WeaponProjectileUpperLimit", WeaponProjectileUpperLimit).Range(0, 1000000);
        v.Field("LotteryWeaponImage", LotteryWeaponImage);
    }
};

/// The lottery's weight total: the `Probability` of entries 1 to n - 1 (entry 0, the starting
/// weapon, is never drawn).
inline double LotteryWeightTotal(const std::vector<ItemData>& items) {
    double total = 0;
    for (std::size_t k = 1; k < items.size(); ++k) total += items[k].Probability;
    return total;
}

}  // namespace arena::game
