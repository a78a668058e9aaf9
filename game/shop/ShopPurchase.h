#pragma once
// ShopPurchase: the shop's rules on the catalogue and the player record. Weapons and
// projectile stock are paid through the record first; the catalogue's screen state changes
// only after the record has taken the coins, so a refused purchase never shows as made.
// Clothing has no field in the record: it is bought against the screen's coins and kept in
// the clothing catalogue's screen state for the session.

#include "game/record/Item.h"
#include "game/record/PlayerData.h"

#include <cstdint>
#include <string>

namespace arena::game {

/// What a shop action did; anything but Bought or Equipped left record and catalogue unchanged.
enum class ShopResult {
    Bought,
    Equipped,
    NotInCatalogue,
    AlreadyOwned,
    CoinsShort,
    NotOwned,
    NothingChosen,
    OverStockCap,
};

/// Buying and equipping on one record and one weapon catalogue.
class ShopPurchase {
public:
    /// Most projectiles a weapon may hold after a purchase.
    static constexpr std::int32_t kStockCap = 50;
    /// Coins per projectile.
    static constexpr std::int32_t kProjectilePrice = 10;
    /// Projectiles a freshly bought weapon is given (a new entry starts at 0 all the same).
    static constexpr std::int32_t kFirstStockAdded = 100;
    /// Entry text of an owned item that is not equipped.
    static constexpr const char* kOwnedText = "已購買";
    /// Entry text of the equipped item.
    static constexpr const char* kEquippedText = "裝備中";

    ShopPurchase(PlayerData& record, CatalogueState& weapons);

    /// True when the record holds at least one copy of `name`.
    bool Owns(const std::string& name) const;
    /// The weapon's projectile stock in the record (0 without an entry).
    std::int32_t Stock(const std::string& name) const;
    /// The shop entry's text: "裝備中", "已購買" or the price.
    std::string EntryText(const std::string& name) const;

    /// Buys one copy of a catalogue weapon for its price.
    ShopResult BuyWeapon(const std::string& name);
    /// Buys `amount` projectiles for an owned weapon, at kProjectilePrice each, up to kStockCap.
    ShopResult BuyProjectiles(const std::string& name, std::int32_t amount);
    /// Equips an owned weapon for the next run: the record's equipmentId and the screen state.
    ShopResult Equip(const std::string& name);

    /// Buys a piece of clothing against the screen's coins; the record is not touched.
    static ShopResult BuyClothing(CatalogueState& wardrobe, const std::string& name,
                                  std::int32_t& screenCoins);

private:
    const ItemData* Find(const std::string& name) const;

    PlayerData& record_;
    CatalogueState& weapons_;
};

}  // namespace arena::game
