// The random weapon pickup, the weapon-swap screen and the recall control. The pickup: it gives an
// owned weapon with projectile stock (never the starting handgun, uniformly among the rest) and
// spends one projectile of it, after the swap; with nothing to draw the player keeps the weapon;
// names the catalogue does not hold are never drawn or recorded; only the level's player takes it,
// and an untouched one is gone after 30 s. The screen offers the handgun and two owned weapons
// (different while two are owned), uses up one owned copy of a chosen weapon (the handgun is free)
// and gives back the pause it set (a weapon rack walked into by the player opens it; keeping the
// weapon closes it too); the recall returns to the equipped weapon for nothing.

#include "app/setup/Setup.h"
#include "engine/content/SceneManager.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/SphereCollider.h"
#include "game/pickups/DropWeaponChange.h"
#include "game/pickups/GetRandomWeapon.h"
#include "game/pickups/RecallOriginalWeapon.h"
#include "game/pickups/WeaponDraw.h"
#include "game/pickups/WeaponSwapPickup.h"
#include "game/record/PlayerStats.h"
#include "game/run/LevelManager.h"
#include "game/weapons/CharacterWeapon.h"
#include "game/weapons/WeaponTemplates.h"
#include "support/RunTestContext.h"
#include "support/WorldTestContext.h"

#include <map>

namespace arena::test {
namespace {

using game::WeaponDraw;

class WeaponPickup : public RunTestContext {
protected:
    game::Item* catalogue = nullptr;
    Collider* playerBody = nullptr;

    void SetUp() override {
        app::SetupWorld(*world);
        catalogue = Make("Catalogue")->AddComponent<game::Item>();
        // The last entry is a catalogue weapon with no playable template.
        for (const char* name : {"手槍", "雙管槍", "衝鋒槍", "無圖槍"}) {
            game::ItemData entry{name};
            entry.WeaponProjectileUpperLimit = 30;  // shots in hand, so it is not dropped at once
            catalogue->AllItemData.push_back(entry);
        }
        BuildLevel();
        Step(2);
        playerBody = player()->gameObject().AddComponent<SphereCollider>();
    }
    game::RecordDictionary& Stock() { return stats->GetPlayerData().GetProjectileRecord(); }
    void SetStock(std::initializer_list<std::pair<const char*, int>> stocks) {
        for (auto [name, n] : stocks) Stock().Set(name, n);
    }
    std::string Held() const {
        GameObject* held = player()->HeldWeapon();
        auto* w = held ? held->GetComponent<game::CharacterWeapon>() : nullptr;
        return w ? w->WeaponName : "";
    }
    game::GetRandomWeapon* Pickup() {
        GameObject* root = Make("WeaponPickup(Clone)");
        return Make("Box", &root->transform())->AddComponent<game::GetRandomWeapon>();
    }
};

TEST_F(WeaponPickup, GivesTheOnlyStockedWeaponUntilItRunsOut) {
    SetStock({{"手槍", 100}, {"雙管槍", 0}, {"衝鋒槍", 2}});
    LogCapture log;
    for (int left : {1, 0}) {
        Pickup()->ChangeWeapon();
        Step();
        EXPECT_EQ(Held(), "衝鋒槍");
        EXPECT_EQ(Stock().TryGetValue("衝鋒槍"), left);
    }
    Pickup()->ChangeWeapon();
    EXPECT_TRUE(log.Contains(WeaponDraw::kNothingToSwap));
    EXPECT_EQ(Stock().TryGetValue("手槍"), 100) << "the handgun is never drawn nor spent";
}

TEST_F(WeaponPickup, DrawsUniformlyAmongTheStockedWeaponsWithAFreshListEachTime) {
    SetStock({{"手槍", 100}, {"雙管槍", 1000}, {"衝鋒槍", 1000}});
    std::map<std::string, int> drawn;
    game::GetRandomWeapon* pickup = Pickup();
    for (int i = 0; i < 400; ++i) {
        pickup->ChangeWeapon();
        EXPECT_EQ(pickup->GetName.size(), 2u) << "the list is not appended to across draws";
        Step();
        ++drawn[Held()];
    }
    EXPECT_EQ(drawn.size(), 2u);
    EXPECT_GT(drawn["雙管槍"], 150);
    EXPECT_GT(drawn["衝鋒槍"], 150);
}

TEST_F(WeaponPickup, NamesOutsideTheCatalogueAreNeitherDrawnNorRecorded) {
    SetStock({{"手槍", 100}, {"木劍", 5}});
    LogCapture log;
    Pickup()->ChangeWeapon();
    EXPECT_TRUE(log.Contains("木劍 is no catalogue weapon"));
    EXPECT_TRUE(log.Contains(WeaponDraw::kNothingToSwap));
    EXPECT_EQ(Stock().TryGetValue("木劍"), 5);
    EXPECT_FALSE(stats->GetPlayerData().AddPurchaseRecord(game::Item::GetData("木劍"), 0, 1));
    EXPECT_FALSE(stats->GetPlayerData().GetPurchaseRecord().ContainsKey(""))
        << "no empty-name entry reaches the record";
}

TEST_F(WeaponPickup, ASwapThatFailsSpendsNothing) {
    SetStock({{"手槍", 100}, {"無圖槍", 3}});
    Pickup()->ChangeWeapon();
    EXPECT_EQ(Stock().TryGetValue("無圖槍"), 3);
}

TEST_F(WeaponPickup, OnlyThePlayerTakesItAndUntouchedItGoesAfterThirtySeconds) {
    SetStock({{"手槍", 100}, {"衝鋒槍", 5}});
    game::GetRandomWeapon* pickup = Pickup();
    Ref<GameObject> root = &pickup->transform().root()->gameObject();
    GameObject* enemy = Make("Enemy");
    pickup->OnTriggerEnter(*enemy->AddComponent<SphereCollider>());
    Step();
    EXPECT_TRUE(root);
    EXPECT_EQ(Stock().TryGetValue("衝鋒槍"), 5);
    pickup->OnTriggerEnter(*playerBody);
    pickup->OnTriggerEnter(*playerBody);  // a second contact in the same frame
    Step();
    EXPECT_FALSE(root);
    EXPECT_EQ(Stock().TryGetValue("衝鋒槍"), 4);
    Ref<GameObject> untouched = &Pickup()->transform().root()->gameObject();
    RunFor(29.9);
    EXPECT_TRUE(untouched);
    RunFor(0.2);
    EXPECT_FALSE(untouched);
}

TEST_F(WeaponPickup, TheCatalogueKeepsItsWeaponTemplatesForTheRunAfterTheirScene) {
    // The catalogue a menu would start: its entry 無圖槍 has no weapon template of its own name,
    // only the one its ModelPartChange names.
    GameObject* kept = world->CreateStaged("MenuOnlyWeapon");
    kept->AddComponent<game::CharacterWeapon>()->WeaponName = "無圖槍";
    world->MakeTemplate(*kept);
    GameObject* menu = Make("MenuCatalogue");
    auto* menuCatalogue = menu->AddComponent<game::Item>();
    menuCatalogue->AllItemData = catalogue->AllItemData;
    for (const game::ItemData& entry : menuCatalogue->AllItemData) {
        auto* part =
            Make(entry.Name.c_str(), &menu->transform())->AddComponent<game::ModelPartChange>();
        if (entry.Name == "無圖槍") part->WeaponType = kept;
        menuCatalogue->_modelPartChanges.push_back(part);
    }
    Step();
    Destroy(menu);  // the menu scene goes, and its ModelPartChanges with it
    Step();
    EXPECT_EQ(game::WeaponDraw::TemplateOf("無圖槍"), kept);
    EXPECT_EQ(game::WeaponDraw::TemplateOf("衝鋒槍"), game::WeaponTemplates::Find("衝鋒槍"))
        << "an entry without a kept template is found by name";
    ASSERT_TRUE(game::WeaponDraw::SwapHeldWeapon("無圖槍"));
    Step();
    EXPECT_EQ(Held(), "無圖槍");
}

/// The shipped level started on its own, without the menu that would have made the catalogue:
/// the level's own catalogue stands in, so the pickup still draws from the record.
class DirectLevel : public WorldTestContext {};

TEST_F(DirectLevel, APickupSwapsToAStockedWeaponAndSpendsOneProjectile) {
    app::SetupWorld(*world);
    SceneManager::LoadSceneNow("LevelScene_Phone");
    ASSERT_TRUE(game::LevelManager::Instance);
    game::LevelManager::Instance->Spawn = false;
    Step(2);
    game::Character* player = game::LevelManager::Instance->playerCharacter.Get();
    ASSERT_TRUE(player && game::PlayerStats::Instance);
    auto& stock = game::PlayerStats::Instance->GetPlayerData().GetProjectileRecord();
    stock.Set("手槍", 100);
    stock.Set("衝鋒槍", 5);
    GameObject* box = Make("Box", &Make("WeaponPickup(Clone)")->transform());
    LogCapture log;
    box->AddComponent<game::GetRandomWeapon>()->OnTriggerEnter(
        *player->GetComponent<CharacterController>());
    Step();
    EXPECT_FALSE(log.Contains(WeaponDraw::kNothingToSwap));
    GameObject* held = player->HeldWeapon();
    auto* weapon = held ? held->GetComponent<game::CharacterWeapon>() : nullptr;
    EXPECT_EQ(weapon ? weapon->WeaponName : "", "衝鋒槍");
    EXPECT_EQ(stock.TryGetValue("衝鋒槍"), 4);
    EXPECT_EQ(stock.TryGetValue("手槍"), 100);
}

/// The weapon-swap screen over the same level: three slots with their texts and pictures.
class SwapScreen : public WeaponPickup {
protected:
    GameObject* panel = nullptr;
    game::DropWeaponChange* screen = nullptr;

    void SetUp() override {
        WeaponPickup::SetUp();
        panel = Make("WeaponSwap");
        screen = panel->AddComponent<game::DropWeaponChange>();
        screen->WeaponName = Make("Name1", &panel->transform())->AddComponent<Text>();
        screen->WeaponName2 = Make("Name2", &panel->transform())->AddComponent<Text>();
        screen->WeaponName3 = Make("Name3", &panel->transform())->AddComponent<Text>();
        panel->SetActive(false);
        hud->WeaponBuffInterface = panel;
    }
    game::RecordDictionary& Owned() { return stats->GetPlayerData().GetPurchaseRecord(); }
    void Own(std::initializer_list<std::pair<const char*, int>> counts) {
        for (auto [name, n] : counts) Owned().Set(name, n);
    }
    using Offer = std::pair<std::string, std::string>;
    Offer Offers() const { return {screen->WeaponName2->text, screen->WeaponName3->text}; }
};

TEST_F(SwapScreen, OneOtherWeaponFillsBothSlotsUntilItsLastCopyIsUsed) {
    Own({{"手槍", 1}, {"衝鋒槍", 1}});
    screen->Open();
    Step();  // the screen starts and fills its slots
    EXPECT_EQ(screen->WeaponName->text, "手槍");
    EXPECT_EQ(Offers(), Offer("衝鋒槍", "衝鋒槍"));
    EXPECT_EQ(screen->WeaponNumber, 2);
    screen->ChangeWeaponBtn2();
    Step();
    EXPECT_EQ(Held(), "衝鋒槍");
    EXPECT_EQ(Owned().TryGetValue("衝鋒槍"), 0);
    EXPECT_EQ(Offers(), Offer("手槍", "手槍"));
    screen->ChangeWeaponBtn3();  // the starting weapon: free
    Step();
    EXPECT_EQ(Owned().TryGetValue("手槍"), 1);
}

TEST_F(SwapScreen, TwoOthersAreNeverOfferedTwice) {
    Own({{"手槍", 1}, {"雙管槍", 1}, {"衝鋒槍", 1}});
    Step();
    for (int i = 0; i < 50; ++i) {
        screen->InitializationUI();
        EXPECT_NE(Offers().first, Offers().second);
    }
}

TEST_F(SwapScreen, TheStartingSlotIsFreeAndAChoiceGivesBackTheTimeScale) {
    Own({{"手槍", 1}, {"衝鋒槍", 3}});
    screen->Open();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(Time::TimeScale(), 0);
    Step();
    screen->ChangeWeaponBtn1();
    Step();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(Time::TimeScale(), 1) << "the game runs again, as before the screen opened";
    EXPECT_EQ(Owned().TryGetValue("手槍"), 1);
    EXPECT_EQ(Owned().TryGetValue("衝鋒槍"), 3);
}

TEST_F(SwapScreen, ARackOpensItForThePlayerOnlyAndKeepingTheWeaponGivesTheGameBack) {
    Own({{"手槍", 1}, {"衝鋒槍", 3}});
    const std::string before = Held();
    auto* rack = Make("WeaponRack(Clone)")->AddComponent<game::WeaponSwapPickup>();
    Ref<GameObject> root = &rack->gameObject();
    rack->OnTriggerEnter(*Make("Enemy")->AddComponent<SphereCollider>());
    EXPECT_FALSE(panel->activeSelf()) << "an enemy does not open it";
    rack->OnTriggerEnter(*playerBody);
    rack->OnTriggerEnter(*playerBody);  // a second contact before the rack is gone
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(Time::TimeScale(), 0);
    EXPECT_TRUE(gameManager->isPause);
    EXPECT_EQ(player()->characterState, game::CharacterConditions::Paused);
    Step();
    EXPECT_FALSE(root);
    screen->Close();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_FALSE(gameManager->isPause);
    EXPECT_EQ(player()->characterState, game::CharacterConditions::ControlledMovement);
    Step();
    EXPECT_EQ(Held(), before);
    EXPECT_EQ(Owned().TryGetValue("衝鋒槍"), 3) << "nothing chosen, nothing used up";
}

TEST_F(SwapScreen, ClosingGivesBackOnlyThePauseThatOpeningSet) {
    gameManager->Pause();  // the game was paused before the screen opened
    screen->Open();
    screen->Open();
    Step();  // the screen starts and fills its slots
    screen->ChangeWeaponBtn1();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(gameManager->isPause) << "still paused, as it was";
    EXPECT_EQ(Time::TimeScale(), 0);
    gameManager->Pause();
    screen->Open();
    screen->Open();  // a second opening while it is up changes nothing
    screen->Close();
    EXPECT_FALSE(gameManager->isPause);
    EXPECT_EQ(Time::TimeScale(), 1);
}

TEST_F(SwapScreen, ASlotWithoutCopiesLeftIgnoresTheChoice) {
    Own({{"手槍", 1}, {"衝鋒槍", 1}});
    screen->Open();
    Step();
    Owned().Set("衝鋒槍", 0);  // used up elsewhere while the screen showed it
    screen->ChangeWeaponBtn3();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(Time::TimeScale(), 0);
}

TEST_F(SwapScreen, WithAnEmptyRecordTheHandgunIsOffered) {
    screen->Open();
    Step();
    EXPECT_EQ(Offers(), Offer("手槍", "手槍"));
    EXPECT_EQ(screen->WeaponNumber, 0);
}

TEST_F(SwapScreen, RecallPutsTheEquippedWeaponBackForNothing) {
    Own({{"手槍", 1}, {"雙管槍", 2}});
    stats->GetPlayerData().EquipmentId("雙管槍");
    auto* recall = Make("Recall")->AddComponent<game::RecallOriginalWeapon>();
    recall->RecallWeapon();
    Step();
    EXPECT_EQ(Held(), "雙管槍");
    EXPECT_EQ(Owned().TryGetValue("雙管槍"), 2);
    stats->GetPlayerData().EquipmentId("ie00");  // the record's "nothing equipped"
    recall->RecallWeapon();
    Step();
    EXPECT_EQ(Held(), "雙管槍") << "no catalogue weapon: the hand stays as it is";
}

}  // namespace
}  // namespace arena::test
