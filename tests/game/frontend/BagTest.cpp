// The bag: 20 generated items sorted by kind, guarded against short or empty lists; single and
// double clicks, the equipment slot, and the clicks that must not count (empty cells, a first
// click early on, two clicks 0.3 s apart).

#include "engine/core/Random.h"
#include "game/frontend/BagManager.h"
#include "support/WorldTestContext.h"

#include <algorithm>

namespace arena::test {
namespace {

/// A bag screen with a cell template, the equipment slot and the detail view.
class Bag : public WorldTestContext {
protected:
    game::BagManager* bag = nullptr;

    // Builds one cell with its own picture, count and equip label, and gives it no item data. Open
    // uses it for the hidden template as well as for the slot and the detail view.
    game::BagUnit* Unit(const std::string& name, bool active = true) {
        GameObject* g = Make(name);
        auto* unit = g->AddComponent<game::BagUnit>();
        // The widgets are the cell's children, so each copy of a cell gets its own.
        unit->m_Icon = Make("Icon", &g->transform())->AddComponent<Image>();
        unit->m_CountText = Make("Count", &g->transform())->AddComponent<Text>();
        unit->m_EquipText = Make("Equip", &g->transform())->AddComponent<Text>();
        g->SetActive(active);
        return unit;
    }
    /// Builds the screen with `kinds` pictures and `texts` descriptions, and starts it.
    void Open(int kinds, int texts, std::uint64_t seed = 7) {
        // Seeding comes before Awaken and Step, so the 20 generated items are the same on each run
        // and OtherKind has a known mix to search.
        Random::InitState(seed);
        // The bag is staged so that its lists, template and views are filled in before Awaken runs
        // it.
        GameObject* g = world->CreateStaged("Bag");
        bag = g->AddComponent<game::BagManager>();
        for (int k = 0; k < kinds; ++k) bag->m_TotalItemSprite.push_back(AssetRef{"sprites", "K" + std::to_string(k)});
        for (int k = 0; k < texts; ++k) bag->ItemTexts.push_back("說明" + std::to_string(k));
        bag->m_CloneUnit = Unit("Cell", false);
        bag->m_BagNode = Make("Cells");
        bag->m_LeftUnit = Unit("Left");
        bag->ItemInf = Unit("Detail");
        bag->ItemUnit = Make("DetailView");
        bag->ItemUnit->SetActive(false);
        bag->ItemText = Make("DetailText")->AddComponent<Text>();
        world->Awaken(*g);
        Step();
    }
    game::BagUnit& Cell(std::size_t i) { return *bag->m_TotalItemBagUnit.at(i); }
    /// The first cell whose kind differs from cell 0's.
    game::BagUnit& OtherKind() {
        // Throws when the seed gave one kind only, which fails the test instead of comparing a
        // kind with itself.
        for (const auto& c : bag->m_TotalItemBagUnit)
            if (c->m_TempData->m_ItemTag != Cell(0).m_TempData->m_ItemTag) return *c;
        throw std::runtime_error("one kind only");
    }
    // The wait comes before the click, so `after` is the gap since the previous click. The default
    // of 0.1 s is short enough to make a pair.
    void Click(game::BagUnit& unit, double after = 0.1) {
        RunFor(after);
        bag->OnClickUnit(unit);
    }
};

TEST_F(Bag, FillsTwentyItemsSortedByKindWhateverTheListsHold) {
    struct Case {
        int kinds, texts;
        std::size_t items;
    };
    // With 5 pictures and 2 texts, an item of kind 3 keeps its picture K3 but has an empty
    // description. With 2 pictures and 5 texts, only kinds 0 and 1 may appear. Without pictures
    // there are no items at all.
    for (const Case& c : {Case{5, 5, 20}, Case{5, 2, 20}, Case{2, 5, 20}, Case{0, 3, 0}}) {
        SCOPED_TRACE(testing::Message() << c.kinds << " pictures, " << c.texts << " texts");
        // A new world per case; Open then points `bag` at the new screen.
        world = std::make_unique<World>();
        Open(c.kinds, c.texts);
        ASSERT_EQ(bag->m_TotalItemData.size(), c.items);
        ASSERT_EQ(bag->m_TotalItemBagUnit.size(), c.items);
        EXPECT_TRUE(std::is_sorted(bag->m_TotalItemData.begin(), bag->m_TotalItemData.end(),
                                   &game::BagManager::SortItem));
        for (const auto& item : bag->m_TotalItemData) {
            ASSERT_LT(item->m_ItemTag, c.kinds);
            EXPECT_EQ(item->m_Text, item->m_ItemTag < c.texts ? "說明" + std::to_string(item->m_ItemTag) : "");
            EXPECT_EQ(item->m_Icon.name, "K" + std::to_string(item->m_ItemTag));
        }
    }
}

TEST_F(Bag, ASingleClickShowsTheDetailsAndADoubleClickEquips) {
    Open(4, 4);
    Click(Cell(0));
    EXPECT_TRUE(bag->ItemUnit->activeSelf());
    EXPECT_EQ(bag->ItemText->text, Cell(0).m_TempData->m_Text);
    EXPECT_FALSE(bag->IsEquip);
    Click(Cell(0));
    EXPECT_TRUE(bag->IsEquip);
    EXPECT_EQ(Cell(0).m_EquipText->text, "裝備中");
    EXPECT_EQ(bag->m_LeftUnit->m_TempData, Cell(0).m_TempData);
    game::BagUnit& other = OtherKind();
    // Half a second separates this click from the last one, so it starts a new pair, which the
    // next click completes after 0.1 s.
    Click(other, 0.5);
    Click(other);
    EXPECT_EQ(other.m_EquipText->text, "裝備中") << "another kind takes the slot";
    EXPECT_EQ(Cell(0).m_EquipText->text, "");
    // The same pair on the kind already in the slot takes it out again.
    Click(other, 0.5);
    Click(other);
    EXPECT_FALSE(bag->IsEquip) << "the kind in the slot empties it";
    EXPECT_EQ(other.m_EquipText->text, "");
    EXPECT_FALSE(bag->m_LeftUnit->Holds());
}

TEST_F(Bag, ClicksThatAreNotADoubleClickEquipNothing) {
    struct Case {
        const char* what;
        double firstAfter, gap;
        bool left;
    };
    // In the first case a start time taken for an earlier click would turn the click at 0.01 s
    // into a pair. In the second the gap is too long. In the third 0.1 s would be a pair, but the
    // left slot is not the one chosen.
    for (const Case& c : {Case{"the first click right after the start", 0.01, 0.5, true},
                          Case{"two clicks 0.3 s apart", 0.5, 0.3, true},
                          Case{"double clicks aimed at the right slot", 0.5, 0.1, false}}) {
        SCOPED_TRACE(c.what);
        world = std::make_unique<World>();
        Open(4, 4);
        if (!c.left) bag->OnClickRight();
        Click(Cell(0), c.firstAfter);
        Click(Cell(1), c.gap);
        EXPECT_FALSE(bag->IsEquip);
        EXPECT_EQ(Cell(0).m_EquipText->text, "");
        EXPECT_EQ(Cell(1).m_EquipText->text, "");
    }
}

TEST_F(Bag, AClickOnAnEmptyCellIsIgnored) {
    Open(4, 4);
    // Unit sets no m_TempData, so this cell stands for one without an item.
    game::BagUnit* empty = Unit("Empty");
    Click(*empty);
    Click(*empty);
    EXPECT_FALSE(bag->Is_Click);
    EXPECT_FALSE(bag->ItemUnit->activeSelf());
    // This comes 0.1 s after the empty cell's clicks, so it would equip if one of them had been
    // remembered as a first click.
    Click(Cell(0));
    EXPECT_FALSE(bag->IsEquip) << "the empty cell's click did not start a pair";
}

}  // namespace
}  // namespace arena::test
