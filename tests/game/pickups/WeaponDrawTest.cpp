// The random weapon pickup: it gives an owned weapon with projectile stock (never the starting
// handgun, uniformly among the rest) and spends one projectile of it, after the swap; with nothing
// to draw the player keeps the weapon; names the catalogue does not hold are never drawn or
// recorded; only the level's player takes it, and an untouched one is gone after 30 s.

#include "app/setup/Setup.h"
#include "engine/physics/SphereCollider.h"
#include "game/pickups/GetRandomWeapon.h"
#include "game/pickups/WeaponDraw.h"
#include "game/weapons/CharacterWeapon.h"
#include "support/RunTestContext.h"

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

}  // namespace
}  // namespace arena::test
