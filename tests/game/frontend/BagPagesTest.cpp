// The bag's page switches (weapon and clothing pages, the close button, the two-page flip), the
// bag's cells split between its pages, and the equipment panel's open, close and toggle
// controls, which pause and resume the run only through the panel's own way in and out.

#include "engine/core/Random.h"
#include "game/frontend/BagManager.h"
#include "game/frontend/BagSwitch.h"
#include "game/frontend/Open_Take.h"
#include "game/frontend/PageChange.h"
#include "support/RunTestContext.h"

namespace arena::test {
namespace {

class BagPages : public WorldTestContext {};

TEST_F(BagPages, TabsShowOnePageAndTheCloseButtonHidesTheBag) {
    auto* sw = Make("Tabs")->AddComponent<game::BagSwitch>();
    sw->BagPage = Make("Bag");
    sw->WeapPage = Make("Weapons");
    sw->ClothPage = Make("Clothes");
    sw->WeapTab = Make("WeapTab")->AddComponent<Image>();
    sw->ClothTab = Make("ClothTab")->AddComponent<Image>();
    struct Case {
        void (game::BagSwitch::*press)();
        bool weapons, clothes, bag;
    };
    const Case cases[] = {
        {&game::BagSwitch::OpCloth, false, true, true},
        {&game::BagSwitch::OpCloth, false, true, true},  // pressed twice: stays
        {&game::BagSwitch::OpWeap, true, false, true},
        {&game::BagSwitch::BagClose, true, false, false},  // the pages keep their state
    };
    for (const Case& c : cases) {
        (sw->*c.press)();
        EXPECT_EQ(sw->WeapPage->activeSelf(), c.weapons);
        EXPECT_EQ(sw->ClothPage->activeSelf(), c.clothes);
        EXPECT_EQ(sw->BagPage->activeSelf(), c.bag);
        EXPECT_NE(sw->WeapTab->color == sw->ClothTab->color, true) << "the open tab is marked";
    }
    // A switch with no pages set does nothing and does not fail.
    auto* bare = Make("Bare")->AddComponent<game::BagSwitch>();
    bare->OpCloth();
    bare->OpWeap();
    bare->BagClose();
}

TEST_F(BagPages, TheFlipShowsTheFirstPageOrTheSecondWithItsLine) {
    auto* flip = Make("Side")->AddComponent<game::PageChange>();
    flip->FirstPage = Make("First");
    flip->SecondPage = Make("Second");
    flip->Line = Make("Line");
    Step();
    struct Case {
        int presses;
        bool first;
    };
    for (const Case& c : {Case{0, true}, Case{1, false}, Case{1, true}, Case{2, true}}) {
        for (int i = 0; i < c.presses; ++i) flip->Change();
        // Nothing shows until the next frame draws the pages.
        Step();
        EXPECT_EQ(flip->FirstPage->activeSelf(), c.first);
        EXPECT_EQ(flip->SecondPage->activeSelf(), !c.first);
        EXPECT_EQ(flip->Line->activeSelf(), !c.first);
    }
    // A page shown by hand is put back by the next frame.
    flip->FirstPage->SetActive(false);
    Step();
    EXPECT_TRUE(flip->FirstPage->activeSelf());
}

TEST_F(BagPages, ClothingKindsGoToTheClothingPageEachLaidOutFromItsFirstCell) {
    Random::InitState(11);
    GameObject* g = world->CreateStaged("Bag");
    auto* bag = g->AddComponent<game::BagManager>();
    for (int k = 0; k < 4; ++k)
        bag->m_TotalItemSprite.push_back(AssetRef{"sprites", "K" + std::to_string(k)});
    GameObject* cell = Make("Cell");
    cell->AddComponent<RectTransform>();
    cell->AddComponent<game::BagUnit>();
    cell->SetActive(false);
    bag->m_CloneUnit = Ref<game::BagUnit>(cell->GetComponent<game::BagUnit>());
    bag->m_BagNode = Make("Weapons");
    bag->m_ClothNode = Make("Clothes");
    bag->m_FirstClothKind = 2;
    world->Awaken(*g);
    Step();
    ASSERT_EQ(bag->m_TotalItemBagUnit.size(), std::size_t(game::BagManager::kItemCount));
    std::size_t weapons = 0;
    for (const auto& unit : bag->m_TotalItemBagUnit) {
        const bool cloth = unit->m_TempData->m_ItemTag >= 2;
        EXPECT_EQ(unit->transform().parent(),
                  &(cloth ? bag->m_ClothNode : bag->m_BagNode)->transform());
        weapons += !cloth;
    }
    ASSERT_GT(weapons, 0u);
    ASSERT_LT(weapons, bag->m_TotalItemBagUnit.size());
    // The first cell of each page sits at the grid's first place.
    const auto place = [&](std::size_t i) {
        return bag->m_TotalItemBagUnit[i]->GetComponent<RectTransform>()->anchoredPosition;
    };
    EXPECT_EQ(place(0), place(weapons));
    EXPECT_NE(place(0), place(1));
}

/// A level with the equipment panel on the HUD.
class EquipmentControls : public RunTestContext {
protected:
    game::Open_Take* controls = nullptr;
    GameObject* panel = nullptr;

    void SetUp() override {
        BuildLevel();
        panel = Make("Equipment");
        panel->SetActive(false);
        hud->EquipmentInterface = panel;
        controls = Make("EquipButton")->AddComponent<game::Open_Take>();
        controls->Take = panel;
        Step();
    }
};

TEST_F(EquipmentControls, OpenCloseAndToggleGoThroughTheRunsOnePause) {
    struct Case {
        void (game::Open_Take::*press)();
        bool up;
    };
    const Case cases[] = {
        {&game::Open_Take::IfOpen, true},  {&game::Open_Take::Open, true},
        {&game::Open_Take::IfOpen, false}, {&game::Open_Take::Close, false},
        {&game::Open_Take::Open, true},    {&game::Open_Take::Close, false},
    };
    for (const Case& c : cases) {
        (controls->*c.press)();
        Step();
        EXPECT_EQ(panel->activeSelf(), c.up);
        EXPECT_EQ(gameManager->isPause, c.up);
        EXPECT_EQ(Time::TimeScale(), c.up ? 0 : 1);
    }
}

TEST_F(EquipmentControls, ClosingAPanelThatIsNotUpLeavesAPausedRunPaused) {
    gameManager->Pause();
    Step();
    ASSERT_TRUE(gameManager->isPause);
    controls->Close();
    Step();
    EXPECT_TRUE(gameManager->isPause);
    EXPECT_EQ(Time::TimeScale(), 0);
}

}  // namespace
}  // namespace arena::test
