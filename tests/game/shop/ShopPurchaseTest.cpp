/*
 * Runs the shop's rules on a record and a catalogue held in memory, then once through a save file.
 * The shop works directly on the record and catalogue it is given, so the tests read the outcome
 * from those objects, and a refused purchase must leave the record equal to a copy taken before. A
 * weapon has to be owned before projectiles can be bought for it or it can be equipped. Clothing
 * takes a separate path that uses a plain coin variable and no record.
 */
#include "game/shop/ShopPurchase.h"

#include "game/record/LocalLoadSave.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <optional>

namespace arena::game {
namespace {

ItemData Priced(const char* name, std::int32_t price) {
    ItemData item;
    item.Name = name;
    item.Price = price;
    return item;
}

/// A record with the given coins and a two-weapon catalogue: the handgun (owned, stock 100)
/// and a rifle priced 2000.
struct Shop {
    // The handgun is owned through purchaseRecord alone; the catalogue's ItemState starts empty.
    // Its stock of 100 lies above the cap of fifty that applies to purchases.
    explicit Shop(std::int32_t coins) {
        record.coins = coins;
        weapons.AllItemData = {Priced("手槍", 0), Priced("步槍", 2000)};
        record.purchaseRecord.Set("手槍", 1);
        record.projectileRecord.Set("手槍", 100);
    }
    PlayerData record;
    CatalogueState weapons;
    // Members are initialised in declaration order, so the record and the catalogue must stay
    // above the shop that is built from them.
    ShopPurchase shop{record, weapons};
};

struct WeaponCase {
    const char* what;
    std::int32_t coins;
    const char* name;
    ShopResult result;
};

TEST(ShopPurchase, WeaponIsPaidByTheRecordOrNothingChanges) {
    const WeaponCase cases[] = {
        {"exactly enough coins", 2000, "步槍", ShopResult::Bought},
        {"one coin short", 1999, "步槍", ShopResult::CoinsShort},
        {"already owned", 5000, "手槍", ShopResult::AlreadyOwned},
        {"no weapon chosen", 5000, "", ShopResult::NotInCatalogue},
        {"not in the catalogue", 5000, "火箭", ShopResult::NotInCatalogue},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Shop s(c.coins);
        // Comparing the whole record, not just the coins, also catches a stray entry left behind
        // by a refused purchase.
        const PlayerData before = s.record;
        ASSERT_EQ(s.shop.BuyWeapon(c.name), c.result);
        if (c.result != ShopResult::Bought) {
            EXPECT_EQ(s.record, before);
            EXPECT_EQ(s.weapons.ItemState.Count(), 0u);
            continue;
        }
        EXPECT_EQ(s.record.coins, c.coins - 2000);
        EXPECT_TRUE(s.shop.Owns(c.name));
        EXPECT_EQ(s.shop.Stock(c.name), 0);  // a first purchase carries no stock
        EXPECT_EQ(s.weapons.ItemState.TryGetValue(c.name), 1);
        EXPECT_EQ(s.shop.EntryText(c.name), "已購買");
        // The purchase has used up all 2000 coins, so this answer also shows that ownership is
        // looked at before the price. Nothing is charged a second time.
        EXPECT_EQ(s.shop.BuyWeapon(c.name), ShopResult::AlreadyOwned);
        EXPECT_EQ(s.record.coins, c.coins - 2000);
    }
}

struct StockCase {
    const char* what;
    // An absent entry and a stock of 0 are different starting states, and both must accept a
    // purchase.
    std::optional<std::int32_t> stock;  // the rifle's entry, none when absent
    std::int32_t amount;
    std::int32_t coins;
    ShopResult result;
    std::int32_t stockAfter;
};

TEST(ShopPurchase, ProjectilesCostTenEachAndNeverPassFifty) {
    // The cap applies to stock plus amount: 40 + 10 = 50 is sold, 40 + 15 = 55 is refused whole
    // and not trimmed to fit. Five projectiles cost 50, so 49 coins fall short. A zero or negative
    // amount counts as nothing chosen, so a negative one can't pay coins back.
    const StockCase cases[] = {
        {"five onto forty", 40, 5, 1000, ShopResult::Bought, 45},
        {"up to the cap", 40, 10, 1000, ShopResult::Bought, 50},
        {"one past the cap", 40, 15, 1000, ShopResult::OverStockCap, 40},
        {"full stock", 50, 5, 1000, ShopResult::OverStockCap, 50},
        {"stock above the cap", 100, 5, 1000, ShopResult::OverStockCap, 100},
        {"nothing chosen", 50, 0, 1000, ShopResult::NothingChosen, 50},
        {"negative amount", 10, -5, 1000, ShopResult::NothingChosen, 10},
        {"one coin short", 0, 5, 49, ShopResult::CoinsShort, 0},
        {"no entry yet starts at the amount", std::nullopt, 10, 100, ShopResult::Bought, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Shop s(c.coins);
        // Ownership is written straight into the record, so the coins in the table pay for
        // projectiles alone.
        s.record.purchaseRecord.Set("步槍", 1);
        if (c.stock) s.record.projectileRecord.Set("步槍", *c.stock);
        const PlayerData before = s.record;
        ASSERT_EQ(s.shop.BuyProjectiles("步槍", c.amount), c.result);
        EXPECT_EQ(s.shop.Stock("步槍"), c.stockAfter);
        if (c.result == ShopResult::Bought)
            EXPECT_EQ(s.record.coins, c.coins - c.amount * ShopPurchase::kProjectilePrice);
        else
            EXPECT_EQ(s.record, before);
    }
}

TEST(ShopPurchase, ProjectilesAreSoldOnlyForOwnedCatalogueWeapons) {
    Shop s(1000);
    const PlayerData before = s.record;
    EXPECT_EQ(s.shop.BuyProjectiles("步槍", 5), ShopResult::NotOwned);
    EXPECT_EQ(s.shop.BuyProjectiles("", 5), ShopResult::NothingChosen);
    EXPECT_EQ(s.record, before);
    // Asking about an empty name must not create an entry for it in the record.
    EXPECT_FALSE(s.record.projectileRecord.ContainsKey(""));
}

TEST(ShopPurchase, EquippingMovesTheMarkAndTheRecordsEquipment) {
    Shop s(2000);
    EXPECT_EQ(s.shop.Equip("步槍"), ShopResult::NotOwned);
    EXPECT_EQ(s.shop.Equip("火箭"), ShopResult::NotInCatalogue);
    // Both refusals leave the equipment id that a new record starts with.
    EXPECT_EQ(s.record.equipmentId, "ie00");

    ASSERT_EQ(s.shop.Equip("手槍"), ShopResult::Equipped);
    ASSERT_EQ(s.shop.BuyWeapon("步槍"), ShopResult::Bought);
    EXPECT_EQ(s.shop.EntryText("手槍"), "裝備中");
    ASSERT_EQ(s.shop.Equip("步槍"), ShopResult::Equipped);
    EXPECT_EQ(s.record.equipmentId, "步槍");
    // One weapon at a time carries the equipped mark. The handgun falls back to the text for an
    // owned weapon as the rifle takes the mark.
    EXPECT_EQ(s.shop.EntryText("手槍"), "已購買");
    EXPECT_EQ(s.shop.EntryText("步槍"), "裝備中");
    ASSERT_EQ(s.shop.Equip("步槍"), ShopResult::Equipped);  // pressing it again keeps it on
    EXPECT_EQ(s.shop.EntryText("步槍"), "裝備中");
}

TEST(ShopPurchase, PurchasesAndEquipmentSurviveASaveAndReload) {
    test::ScratchFolder folder;
    LocalLoadSave store(folder.Path(), "playerData.bin");
    {
        Shop s(3000);
        ASSERT_EQ(s.shop.BuyWeapon("步槍"), ShopResult::Bought);
        ASSERT_EQ(s.shop.BuyProjectiles("步槍", 20), ShopResult::Bought);
        ASSERT_EQ(s.shop.Equip("步槍"), ShopResult::Equipped);
        ASSERT_TRUE(store.Save(s.record));
    }
    std::optional<PlayerData> loaded = store.Load();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->coins, 3000 - 2000 - 200);
    EXPECT_EQ(loaded->equipmentId, "步槍");
    EXPECT_EQ(loaded->projectileRecord.TryGetValue("步槍"), 20);

    // The new catalogue has no ItemState, so ownership must come from the loaded record. The last
    // purchase fails on the cap, 20 + 35 = 55, and not on money: 800 coins are left and 350 would
    // be needed.
    CatalogueState weapons;
    weapons.AllItemData = {Priced("手槍", 0), Priced("步槍", 2000)};
    ShopPurchase again(*loaded, weapons);
    EXPECT_TRUE(again.Owns("步槍"));
    EXPECT_EQ(again.BuyWeapon("步槍"), ShopResult::AlreadyOwned);
    EXPECT_EQ(again.BuyProjectiles("步槍", 35), ShopResult::OverStockCap);
}

// The coin variable is passed by reference and lowered by a purchase. With no record involved, the
// wardrobe state itself has to remember what was bought, which is why the second attempt finds the
// cape owned and leaves the 500 coins alone.
TEST(ShopPurchase, ClothingIsBoughtOnTheScreenCoinsOnly) {
    CatalogueState wardrobe;
    wardrobe.AllItemData = {Priced("披風", 300)};
    std::int32_t coins = 299;
    EXPECT_EQ(ShopPurchase::BuyClothing(wardrobe, "披風", coins), ShopResult::CoinsShort);
    EXPECT_EQ(coins, 299);
    coins = 300;
    EXPECT_EQ(ShopPurchase::BuyClothing(wardrobe, "披風", coins), ShopResult::Bought);
    EXPECT_EQ(coins, 0);
    coins = 500;
    EXPECT_EQ(ShopPurchase::BuyClothing(wardrobe, "披風", coins), ShopResult::AlreadyOwned);
    EXPECT_EQ(coins, 500);
    EXPECT_EQ(ShopPurchase::BuyClothing(wardrobe, "帽子", coins), ShopResult::NotInCatalogue);
}

}  // namespace
}  // namespace arena::game
