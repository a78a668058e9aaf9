// The stock under its ceiling and its bar; drops by chance at the place of death.

#include "engine/ui/Text.h"
#include "game/characters/CharacterDropItems.h"
#include "game/characters/CharacterInventory.h"
#include "game/run/GUIManager.h"
#include "support/MovementTestContext.h"

namespace arena::test {
namespace {

using game::CharacterInventory;

// The hero begins one below the ceiling of 30, so adding 1 and adding 2 fall on either side of it.
// The bar is connected and initiaStock set before the first Step, because that frame carries the
// initial stock over to the current one and to the bar's text.
class Stock : public MovementTestContext {
protected:
    Text* barText = nullptr;
    CharacterInventory* inventory = nullptr;

    void SetUp() override {
        auto* gui = Make("GUI")->AddComponent<game::GUIManager>();
        GameObject* bar = Make("StockBar");
        gui->stockBar = bar->AddComponent<game::UIProgressBar>();
        barText = Make("Value", &bar->transform())->AddComponent<Text>();
        gui->stockBar->textValue = barText;
        GameObject* g = Make("Hero");
        g->AddComponent<game::Character>();
        inventory = g->AddComponent<CharacterInventory>();
        inventory->initiaStock = 29;
        Step();
    }
};

TEST_F(Stock, StartsFromTheInitialStockOnTheBar) {
    EXPECT_EQ(inventory->GetStock(), 29);
    EXPECT_EQ(barText->text, "29/30");
}

struct PickCase {
    const char* name;
    int amount;
    bool fits;
};

// From 29, taking 1 gives exactly 30 and fits, while 2 would give 31 and is refused as a whole
// rather than cut to 1. Zero changes nothing and fits.
class Picking : public Stock, public ::testing::WithParamInterface<PickCase> {};

TEST_P(Picking, OnlyTheWholeAmountUnderTheCeilingFits) {
    EXPECT_EQ(inventory->CanPickStock(GetParam().amount), GetParam().fits);
}

INSTANTIATE_TEST_SUITE_P(Stock, Picking,
                         ::testing::Values(PickCase{"One", 1, true}, PickCase{"Two", 2, false},
                                           PickCase{"Zero", 0, true}),
                         [](const auto& info) { return info.param.name; });

// Unlike the check for picking up, AddStock accepts too large an amount and cuts the result: 29 +
// 5 = 34 becomes 30.
TEST_F(Stock, AddingStopsAtTheCeiling) {
    inventory->AddStock(5);
    EXPECT_EQ(inventory->currentStock, 30);
    EXPECT_EQ(barText->text, "30/30");
}

// 2 - 3 is stored as -1 and not raised to 0. The bar pads the number to two digits behind the
// sign, which gives "-01".
TEST_F(Stock, SpendingHasNoFloorAndShowsIt) {
    inventory->currentStock = 2;
    inventory->SubtractionStock(3);
    EXPECT_EQ(inventory->currentStock, -1);
    EXPECT_EQ(barText->text, "-01/30");
}

// The type is set before the first Step, so neither the enemy's start nor its later gain may write
// to the bar, which keeps showing the hero's 29.
TEST_F(Stock, AnEnemysStockNeverTouchesTheBar) {
    GameObject* g = Make("Enemy");
    g->AddComponent<game::Character>()->characterType = game::CharacterTypes::AI;
    auto* theirs = g->AddComponent<CharacterInventory>();
    Step();
    theirs->AddStock(3);
    EXPECT_EQ(barText->text, "29/30");
}

class Drops : public MovementTestContext {
protected:
    GameObject* itemTemplate = nullptr;
    void SetUp() override {
        itemTemplate = world->CreateStaged("Item");
        world->MakeTemplate(*itemTemplate);
    }
    /// Kills `deaths` enemies dropping at `probability` and counts the items left.
    int DropsOf(int probability, int deaths) {
        for (int i = 0; i < deaths; ++i) {
            // Each enemy is staged so that its type, item and probability are in place before
            // Awaken. Kill follows without a frame in between, so the drop has to react to the
            // death at once.
            GameObject* g = world->CreateStaged("Enemy");
            g->transform().SetPosition({float(i), 0, 3});
            g->AddComponent<game::Character>()->characterType = game::CharacterTypes::AI;
            g->AddComponent<game::CharacterHealth>();
            auto* drop = g->AddComponent<game::CharacterDropItems>();
            drop->itemPrefab = itemTemplate;
            drop->DropProbability = probability;
            world->Awaken(*g);
            g->GetComponent<game::CharacterHealth>()->Kill();
        }
        int items = 0;
        // Clones carry the suffix "(Clone)", so the template, named plain "Item", is not counted.
        world->ForEachObject([&](GameObject& o) { items += o.name == "Item(Clone)"; });
        return items;
    }
};

struct ChanceCase {
    const char* name;
    int probability;
    int low, high;  ///< of 1010 deaths
};

class DropChance : public Drops, public ::testing::WithParamInterface<ChanceCase> {};

// The chance is (setting + 1) / 101, so 1010 deaths give 10 × (setting + 1) items on average: 0
// for -1, 10 for 0, 510 for 50 and 1010 for 100. The two ends are certain and have exact bounds;
// the middle rows leave room for the spread of the draws.
TEST_P(DropChance, IsOneMoreThanTheSettingInOneHundredOne) {
    // A fixed seed makes each row draw the same numbers on every run.
    Random::InitState(7);
    const int n = DropsOf(GetParam().probability, 1010);
    EXPECT_GE(n, GetParam().low);
    EXPECT_LE(n, GetParam().high);
}

INSTANTIATE_TEST_SUITE_P(Drops, DropChance,
                         ::testing::Values(ChanceCase{"Never", -1, 0, 0},
                                           ChanceCase{"ZeroStillDropsRarely", 0, 2, 25},
                                           ChanceCase{"Half", 50, 440, 580},
                                           ChanceCase{"Always", 100, 1010, 1010}),
                         [](const auto& info) { return info.param.name; });

// With one death, the loop in DropsOf puts the enemy at (0, 0, 3). The item must be active there
// with no parent, so it does not depend on the dead enemy's object.
TEST_F(Drops, TheItemLiesWhereTheEnemyDiedAtTheTopOfTheScene) {
    ASSERT_EQ(DropsOf(100, 1), 1);
    GameObject* item = nullptr;
    world->ForEachObject([&](GameObject& o) {
        if (o.name == "Item(Clone)") item = &o;
    });
    EXPECT_EQ(item->transform().position(), Vector3(0, 0, 3));
    EXPECT_EQ(item->transform().parent(), nullptr);
    EXPECT_TRUE(item->activeSelf());
}

}  // namespace
}  // namespace arena::test
