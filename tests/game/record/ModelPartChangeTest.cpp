// The weapon exchange under the player's weapon holder.

#include "support/RunTestContext.h"

namespace arena::test {
namespace {

class WeaponExchange : public RunTestContext {
protected:
    void SetUp() override {
        BuildLevel();
        Step(2);
    }
};

TEST_F(WeaponExchange, ReplacesTheHeldWeaponKeepingTheTemplatesLocalPose) {
    GameObject* rifle = world->CreateStaged("Rifle");
    rifle->transform().localPosition = {0.1f, 0.2f, 0.3f};
    world->MakeTemplate(*rifle);
    auto* change = Make("RifleEntry")->AddComponent<game::ModelPartChange>();
    change->WeaponType = rifle;
    change->ChangeWeapon();
    Step();
    ASSERT_EQ(player()->weapon_position->transform().childCount(), 1);
    GameObject* held = player()->HeldWeapon();
    EXPECT_EQ(held->name, "Rifle(Clone)");
    EXPECT_EQ(held->transform().localPosition, Vector3(0.1f, 0.2f, 0.3f));
}

/// The menu side: a catalogue with the handgun owned and the rifle not, and the two entries.
class MenuModel : public WorldTestContext {
protected:
    game::Item* catalogue = nullptr;
    GameObject* stand = nullptr;
    GameObject* rifle = nullptr;
    GameObject* rifleModel = nullptr;

    void SetUp() override {
        catalogue = Make("Catalogue")->AddComponent<game::Item>();
        catalogue->AllItemData = {{"手槍"}, {"步槍"}};
        stand = Make("WeaponPosition");
        stand->transform().localPosition = {2, 0, 0};
        rifle = world->CreateStaged("Rifle");
        world->MakeTemplate(*rifle);
        rifleModel = world->CreateStaged("RifleModel");
        world->MakeTemplate(*rifleModel);
        Step();  // the catalogue starts
    }
    game::ModelPartChange* Entry(const std::string& name) {
        GameObject* g = Make(name + "Entry");
        auto* link = g->AddComponent<game::GetItem>();
        link->Item_Name = name;
        link->_item = catalogue;
        auto* change = g->AddComponent<game::ModelPartChange>();
        change->_item = catalogue;
        change->_getitem = link;
        change->WeaponModel = rifleModel;
        change->WeaponType = rifle;
        change->WeaponPosition = stand;
        return change;
    }
};

TEST_F(MenuModel, AWeaponNotOwnedChangesNeitherTheModelNorTheChoice) {
    Entry("步槍")->ChangeModelWeapon();
    Step();
    EXPECT_EQ(stand->transform().childCount(), 0);
    EXPECT_FALSE(game::ModelPartChange::RealWeapon.get());
}

TEST_F(MenuModel, AnOwnedWeaponIsShownAndChosenForTheNextRun) {
    catalogue->ItemState().Set("步槍", 1);
    auto* entry = Entry("步槍");
    entry->ChangeModelWeapon();
    entry->ChangeModelWeapon();  // twice: still one model on the stand
    Step();
    ASSERT_EQ(stand->transform().childCount(), 1);
    EXPECT_EQ(stand->transform().GetChild(0)->gameObject().name, "RifleModel(Clone)");
    EXPECT_EQ(stand->transform().GetChild(0)->position(), Vector3(2, 0, 0));
    EXPECT_EQ(game::ModelPartChange::RealWeapon.get().Get(), rifle);
}

}  // namespace
}  // namespace arena::test
