/*
 * Looks items up by name, then tests the refusals before it writes. Weapon ownership and
 * projectile stock are read from the player record, while equipped flags and item counts sit in
 * the catalogue. Projectiles and equipping need an owned weapon, so a record without it has to go
 * through BuyWeapon first. Clothing uses the wardrobe's ItemState and the caller's coin variable
 * instead.
 */
#include "game/shop/ShopPurchase.h"

#include <algorithm>

namespace arena::game {
namespace {

// Points into AllItemData, so the result must not be kept while that list changes. Of two items
// with the same name the first is found.
const ItemData* FindIn(const CatalogueState& catalogue, const std::string& name) {
    if (name.empty()) return nullptr;
    auto it = std::find_if(catalogue.AllItemData.begin(), catalogue.AllItemData.end(),
                           [&](const ItemData& item) { return item.Name == name; });
    return it == catalogue.AllItemData.end() ? nullptr : &*it;
}

void AddOne(RecordDictionary& counts, const std::string& name) {
    counts.Set(name, counts.TryGetValue(name).value_or(0) + 1);
}

}  // namespace

ShopPurchase::ShopPurchase(PlayerData& record, CatalogueState& weapons)
    : record_(record), weapons_(weapons) {}

const ItemData* ShopPurchase::Find(const std::string& name) const {
    return FindIn(weapons_, name);
}

bool ShopPurchase::Owns(const std::string& name) const {
    return record_.purchaseRecord.TryGetValue(name).value_or(0) > 0;
}

std::int32_t ShopPurchase::Stock(const std::string& name) const {
    return record_.projectileRecord.TryGetValue(name).value_or(0);
}

std::string ShopPurchase::EntryText(const std::string& name) const {
    auto equipped = weapons_.ItemEquip.find(name);
    // Tested before ownership, because an equipped weapon is normally owned too and would show the
    // owned text.
    if (equipped != weapons_.ItemEquip.end() && equipped->second) return kEquippedText;
    if (Owns(name)) return kOwnedText;
    const ItemData* item = Find(name);
    return item ? std::to_string(item->Price) : std::string();
}

ShopResult ShopPurchase::BuyWeapon(const std::string& name) {
    const ItemData* weapon = Find(name);
    if (!weapon) return ShopResult::NotInCatalogue;
    if (Owns(name)) return ShopResult::AlreadyOwned;
    // A false here ends the purchase before the stock entry and the ItemState count are touched.
    if (!record_.AddPurchaseRecord(*weapon, weapon->Price, 1)) return ShopResult::CoinsShort;
    record_.AddProjectileRecord(*weapon, 0, kFirstStockAdded);
    AddOne(weapons_.ItemState, name);
    return ShopResult::Bought;
}

ShopResult ShopPurchase::BuyProjectiles(const std::string& name, std::int32_t amount) {
    const ItemData* weapon = Find(name);
    if (!weapon || amount <= 0) return ShopResult::NothingChosen;
    if (!Owns(name)) return ShopResult::NotOwned;
    // Subtracting from the cap keeps a huge amount from overflowing a sum. A stock of 45 leaves
    // room for 5, so 6 is refused.
    if (amount > kStockCap - Stock(name)) return ShopResult::OverStockCap;
    const std::int32_t price = amount * kProjectilePrice;
    if (!record_.HasEnoughCoins(price)) return ShopResult::CoinsShort;
    // The record starts a new entry at 0 whatever is added: open it first, so the stock
    // bought is the stock held.
    if (!record_.projectileRecord.ContainsKey(name)) record_.projectileRecord.Set(name, 0);
    record_.AddProjectileRecord(*weapon, price, amount);
    return ShopResult::Bought;
}

ShopResult ShopPurchase::Equip(const std::string& name) {
    if (!Find(name)) return ShopResult::NotInCatalogue;
    if (!Owns(name)) return ShopResult::NotOwned;
    // Clearing every flag first leaves a single weapon equipped.
    for (auto& [other, equipped] : weapons_.ItemEquip) equipped = false;
    weapons_.ItemEquip[name] = true;
    record_.EquipmentId(name);
    return ShopResult::Equipped;
}

ShopResult ShopPurchase::BuyClothing(CatalogueState& wardrobe, const std::string& name,
                                     std::int32_t& screenCoins) {
    const ItemData* piece = FindIn(wardrobe, name);
    if (!piece) return ShopResult::NotInCatalogue;
    if (wardrobe.ItemState.TryGetValue(name).value_or(0) > 0) return ShopResult::AlreadyOwned;
    if (screenCoins < piece->Price) return ShopResult::CoinsShort;
    screenCoins -= piece->Price;
    AddOne(wardrobe.ItemState, name);
    return ShopResult::Bought;
}

}  // namespace arena::game
