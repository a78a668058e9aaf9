// The shop's entries, confirmation panel and projectile chooser on a small catalogue: purchases
// are paid through the record before anything shows as bought, refused ones change nothing,
// equipping moves the mark, the chooser starts again with each details view and the cap is
// checked again at confirmation, and clothing is tried on without touching the record.

#include "engine/ui/Outline.h"
#include "game/frontend/CheckConfirm.h"
#include "game/frontend/CheckWeaponData.h"
#include "game/frontend/ClothCheck.h"
#include "game/frontend/Money.h"
#include "game/frontend/ProjectilesBuy.h"
#include "game/frontend/ShopList.h"
#include "game/record/ClothItem.h"
#include "game/record/PlayerStats.h"
#include "support/MemoryStore.h"
#include "support/WorldTestContext.h"

namespace arena::test {
namespace {

/// A record, a weapon catalogue (手槍 free and owned, 雙管槍 800, 衝鋒槍 1200), the confirmation
/// panel, the coin notice and one entry per weapon.
class ShopScreen : public WorldTestContext {
protected:
    game::PlayerStats* stats = nullptr;
    game::Item* catalogue = nullptr;
    game::CheckConfirm* confirm = nullptr;
    GameObject* notice = nullptr;
    std::map<std::string, game::Check*> entries;

    // Returns the live record by reference, so tests change it in place. A copy is needed to
    // compare before and after.
    game::PlayerData& record() { return stats->GetPlayerData(); }

    void SetUp() override { Build(std::nullopt); }
    // Kept apart from SetUp so that a test can build the shop again in a fresh world. SetUp passes
    // no stored data, which gives a new record.
    void Build(std::optional<game::PlayerData> stored) {
        stats = MakeRecordInMemory(*world, std::move(stored));
        catalogue = Make("Catalogue")->AddComponent<game::Item>();
        // The first value is the name that entries and record use as key, the fifth the
        // description and the last the price. A price of 0 marks the weapon owned from the start.
        catalogue->AllItemData = {{"手槍", 30, 10, 50, "", {}, 0},
                                  {"雙管槍", 40, 20, 50, "一次擊發兩顆子彈，近距離火力加倍。", {}, 800},
                                  {"衝鋒槍", 35, 30, 55, "", {}, 1200}};
        GameObject* panel = Make("Confirm");
        confirm = panel->AddComponent<game::CheckConfirm>();
        // The panel object carries the component and is also the image it hides, so its active
        // state tells whether the question is open.
        confirm->image = panel;
        confirm->moneyText = Make("Coins")->AddComponent<Text>();
        panel->SetActive(false);
        notice = Make("CoinNotEnough");
        notice->SetActive(false);
        // Assigning by name replaces the pointers of an earlier Build, which would otherwise point
        // into the destroyed world.
        for (const auto& item : catalogue->AllItemData) entries[item.Name] = AddEntry<game::Check>(item.Name);
        Step();  // the catalogue starts: 手槍 owned
        // The record is brought into line with the catalogue, which marked this weapon as owned
        // during the step.
        record().purchaseRecord.Set("手槍", 1);
        // The coins on screen are a separate value from the record's, so the two must be set
        // together unless a test wants them to differ.
        game::Money::_money = record().coins;
        // Repeated now that the record and coins are settled, so each label starts from a known
        // state.
        for (auto& [name, entry] : entries) entry->ShowState();
    }
    // Builds an entry of type C with its item link, price label and shared panel and notice.
    // Without `from` it sells from the weapon catalogue; the clothing test passes its wardrobe.
    template <class C>
    C* AddEntry(const std::string& name, game::Item* from = nullptr) {
        GameObject* g = Make(name);
        auto* link = g->AddComponent<game::GetItem>();
        link->Item_Name = name;
        link->_item = from ? from : catalogue;
        auto* entry = g->AddComponent<C>();
        entry->_item = link->_item;
        entry->_getitem = link;
        entry->image = confirm->gameObject();
        entry->_CoinNotEnough = notice;
        entry->_pricetext = Make(name + "Price")->AddComponent<Text>();
        return entry;
    }
    // Sets the two balances independently, to show which of them a step relies on.
    void SetCoins(int record, int screen) {
        this->record().coins = record;
        game::Money::_money = screen;
    }
    std::string TextOf(const std::string& name) { return entries[name]->_pricetext->text; }
};

TEST_F(ShopScreen, APurchaseShowsOnlyOnceTheRecordHasPaid) {
    struct Case {
        const char* what;
        int recordCoins, screenCoins;
        bool panel, notice, bought;
    };
    // BuyBtn looks at the screen's coins to open the panel, and ConfirmBtn charges the record.
    // With 2000 on screen and 100 recorded, the panel opens but the confirmation is refused and
    // the label stays "800".
    for (const Case& c : {Case{"exact coins", 800, 800, true, false, true},
                          Case{"one coin short", 799, 799, false, true, false},
                          Case{"the screen shows more than the record holds", 100, 2000, true,
                               false, false}}) {
        SCOPED_TRACE(c.what);
        // Each case needs an unspent record and unsold weapons, so the world is replaced and the
        // shop rebuilt.
        world = std::make_unique<World>();
        Build(std::nullopt);
        SetCoins(c.recordCoins, c.screenCoins);
        const game::PlayerData before = record();
        entries["雙管槍"]->BuyBtn();
        EXPECT_EQ(confirm->gameObject().activeSelf(), c.panel);
        EXPECT_EQ(notice->activeSelf(), c.notice);
        // Pressed even when the panel never opened, as with 799 coins; it must then buy nothing.
        confirm->ConfirmBtn();
        EXPECT_FALSE(confirm->gameObject().activeSelf());
        EXPECT_EQ(record().GetPurchaseRecord().ContainsKey("雙管槍"), c.bought);
        EXPECT_EQ(TextOf("雙管槍"), c.bought ? "已購買" : "800");
        EXPECT_EQ(catalogue->ItemState().TryGetValue("雙管槍"), c.bought ? 1 : 0);
        if (!c.bought) {
            EXPECT_EQ(record(), before) << "a refused purchase changes nothing";
        }
        if (c.bought) {
            EXPECT_EQ(record().coins, 0);
            EXPECT_EQ(record().GetProjectileRecord().TryGetValue("雙管槍"), 0);
        }
    }
}

TEST_F(ShopScreen, TheCoinNoticeStaysUpForOneSecond) {
    SetCoins(100, 100);
    entries["衝鋒槍"]->BuyBtn();
    // The checks at 0.9 s and 1.1 s bracket the one second.
    RunFor(0.9);
    EXPECT_TRUE(notice->activeSelf());
    RunFor(0.2);
    EXPECT_FALSE(notice->activeSelf());
}

TEST_F(ShopScreen, ConfirmingWithNothingChosenWritesNothing) {
    const game::PlayerData before = record();
    confirm->ConfirmBtn();
    // Choosing and then cancelling must clear the choice, or the next confirmation would buy the
    // cancelled weapon.
    entries["雙管槍"]->BuyBtn();
    confirm->CancelBtn();
    confirm->ConfirmBtn();
    EXPECT_EQ(record(), before);
    // An unset choice must not end up in the record as a purchase under an empty name.
    EXPECT_FALSE(record().GetPurchaseRecord().ContainsKey(""));
}

TEST_F(ShopScreen, EquippingMovesTheMarkAndChoosesTheWeaponInTheRecord) {
    // AddEntry gives no outline, so entries must also work without one. This one gets it to make
    // the mark's colour readable.
    entries["雙管槍"]->GetComponent<game::Check>()->gameObject().AddComponent<Outline>();
    entries["雙管槍"]->BuyBtn();
    confirm->ConfirmBtn();
    EXPECT_EQ(entries["雙管槍"]->GetComponent<Outline>()->effectColor, (Color32{138, 250, 240, 255}));
    // Equips the first weapon by hand, flag and LastName together, so that there is a mark to move
    // away.
    catalogue->ItemEquip()["手槍"] = true;
    game::Item::LastName = std::string("手槍");
    // On a weapon already bought the same button equips it and opens no panel.
    entries["雙管槍"]->BuyBtn();
    EXPECT_EQ(record().equipmentId, "雙管槍");
    EXPECT_TRUE(catalogue->ItemEquip()["雙管槍"]);
    EXPECT_FALSE(catalogue->ItemEquip()["手槍"]);
    EXPECT_EQ(game::Item::LastName.get(), "雙管槍");
    const int coins = record().coins;
    // A third press neither takes the weapon off nor charges again, unlike clothing.
    entries["雙管槍"]->BuyBtn();  // pressing the equipped weapon again
    EXPECT_EQ(record().equipmentId, "雙管槍");
    EXPECT_EQ(record().coins, coins);
    EXPECT_FALSE(confirm->gameObject().activeSelf());
}

/// The details view of a weapon entry and its projectile chooser.
class ProjectileShop : public ShopScreen {
protected:
    game::ProjectilesBuy* ammo = nullptr;
    std::map<std::string, game::CheckWeaponData*> details;

    void SetUp() override {
        ShopScreen::SetUp();
        // One view and one chooser serve every weapon, which is why an amount could leak from one
        // weapon to the next.
        GameObject* view = Make("Details");
        view->SetActive(false);
        ammo = Make("Ammo")->AddComponent<game::ProjectilesBuy>();
        ammo->ProjectileText = Make("Amount")->AddComponent<Text>();
        ammo->BuyProjectileMoneyText = Make("Cost")->AddComponent<Text>();
        ammo->NowProjectileText = Make("Stock")->AddComponent<Text>();
        for (auto& [name, entry] : entries) {
            auto* d = Make(name + "Info")->AddComponent<game::CheckWeaponData>();
            d->_getitem = entry->_getitem;
            d->ObjDescribe = view;
            // The view and the chooser write the stock to the same label.
            d->NowProjectileText = ammo->NowProjectileText;
            d->WeaponDescribeText = Make("Describe")->AddComponent<Text>();
            d->projectilesBuy = ammo;
            details[name] = d;
        }
        record().purchaseRecord.Set("雙管槍", 1);
        // Only this weapon gets a stock entry. 衝鋒槍 is held without one, which the chooser must
        // treat as a stock of 0.
        record().projectileRecord.Set("雙管槍", 40);
        record().purchaseRecord.Set("衝鋒槍", 1);
        record().coins = 2000;
        game::Money::_money = 2000;
    }
    // Each press adds 5 until stock and choice together reach 50; further presses change nothing.
    void Press(int times) {
        for (int i = 0; i < times; ++i) ammo->AddProjectileBtn();
    }
};

TEST_F(ProjectileShop, TheDetailsOpenOnlyForAWeaponTheRecordHasHeld) {
    record().purchaseRecord = {};
    details["雙管槍"]->ShowWeaponDataBtn();
    EXPECT_FALSE(details["雙管槍"]->ObjDescribe->activeSelf());
    record().purchaseRecord.Set("雙管槍", 1);
    details["雙管槍"]->ShowWeaponDataBtn();
    EXPECT_TRUE(details["雙管槍"]->ObjDescribe->activeSelf());
    // The view breaks the line after the comma; the catalogue text has no line break.
    EXPECT_EQ(details["雙管槍"]->WeaponDescribeText->text, "一次擊發兩顆子彈，\n近距離火力加倍。");
    EXPECT_EQ(ammo->NowProjectileText->text, "40");
    EXPECT_EQ(game::Item::WeaponName.get(), "雙管槍");
}

TEST_F(ProjectileShop, AnAmountChosenForOneViewIsNotCarriedIntoTheNext) {
    details["衝鋒槍"]->ShowWeaponDataBtn();
    // Ten presses of 5 reach the cap exactly, as this weapon has no stock.
    Press(10);
    EXPECT_EQ(ammo->ProjectileInt, 50);
    details["雙管槍"]->ShowWeaponDataBtn();
    EXPECT_EQ(ammo->ProjectileInt, 0);
    EXPECT_EQ(ammo->ProjectileText->text, "0");
    Press(3);
    EXPECT_EQ(ammo->ProjectileInt, 10) << "stock 40: 45 and 50, not 55";
    details["雙管槍"]->ShowWeaponDataBtn();
    EXPECT_EQ(ammo->ProjectileInt, 0) << "the same weapon's view opened again starts at 0 too";
}

TEST_F(ProjectileShop, TheCapIsCheckedAgainWhenThePurchaseIsConfirmed) {
    details["雙管槍"]->ShowWeaponDataBtn();
    Press(2);
    // The choice is 10, so 45 + 10 = 55 passes the cap. The purchase is refused whole, not cut
    // down to 5.
    record().projectileRecord.Set("雙管槍", 45);  // the stock moved while the view was open
    const game::PlayerData before = record();
    ammo->ConfirmBuyBtn();
    EXPECT_EQ(record(), before);
    record().projectileRecord.Set("雙管槍", 40);
    // The refusal kept the choice, so 40 + 10 = 50 now fits. Ten projectiles cost 100, leaving
    // 1900 of 2000 coins.
    ammo->ConfirmBuyBtn();
    EXPECT_EQ(record().GetProjectileRecord().TryGetValue("雙管槍"), 50);
    EXPECT_EQ(record().coins, 1900);
    EXPECT_EQ(ammo->ProjectileInt, 0);
    EXPECT_EQ(ammo->NowProjectileText->text, "50");
}

TEST_F(ProjectileShop, AWeaponWithoutAStockEntryGetsTheAmountBought) {
    details["衝鋒槍"]->ShowWeaponDataBtn();
    Press(1);
    ammo->ConfirmBuyBtn();
    EXPECT_EQ(record().GetProjectileRecord().TryGetValue("衝鋒槍"), 5);
    EXPECT_EQ(record().coins, 1950);
}

TEST_F(ProjectileShop, ShortCoinsBuyNothing) {
    details["雙管槍"]->ShowWeaponDataBtn();
    // Two presses choose 10 projectiles for 100 coins, one more than either balance holds.
    Press(2);
    record().coins = 99;
    game::Money::_money = 99;
    const game::PlayerData before = record();
    ammo->ConfirmBuyBtn();
    EXPECT_EQ(record(), before);
    EXPECT_EQ(ammo->ProjectileInt, 10) << "the choice stays for another try";
}

TEST_F(ShopScreen, ClothingIsTriedOnAgainstTheScreenCoinsOnly) {
    auto* wardrobe = Make("Wardrobe")->AddComponent<game::ClothItem>();
    wardrobe->AllItemData = {{"海灘短褲", 0, 0, 0, "", {}, 0}, {"草帽", 0, 0, 0, "", {}, 600}};
    auto* hat = AddEntry<game::ClothCheck>("草帽", wardrobe);
    // Lets the wardrobe start before its entry is used.
    Step();
    const game::PlayerData before = record();
    hat->BuyBtn();
    EXPECT_TRUE(confirm->gameObject().activeSelf());
    // The same panel serves clothing, but here it takes 600 from the screen's 2000 coins and
    // leaves the record alone.
    confirm->ConfirmBtn();
    EXPECT_EQ(game::Money::_money.get(), 1400);
    EXPECT_EQ(confirm->moneyText->text, "1400");
    EXPECT_EQ(record(), before) << "the record has no clothing";
    hat->ShowState();
    EXPECT_EQ(hat->_pricetext->text, "已購買");
    // The next two presses put the bought hat on and take it off again; ShowState is called each
    // time to refresh the label before it is read.
    hat->BuyBtn();
    hat->ShowState();
    EXPECT_EQ(hat->_pricetext->text, "裝備中");
    hat->BuyBtn();
    hat->ShowState();
    EXPECT_EQ(hat->_pricetext->text, "已購買") << "pressing the piece worn takes it off";
}

}  // namespace
}  // namespace arena::test
