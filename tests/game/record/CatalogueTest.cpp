/*
 * Checks the weapon and clothing catalogues, from lookups by name and index to the loading of
 * their JSON files. The fixture's tests fill a catalogue in code and step once so that it starts.
 * The file tests instead set a catalogue name on an inactive object and then activate it, which
 * loads the file. The static lookups on Item answer from one current weapon catalogue that
 * outlives its component, while clothing registers apart from it.
 */
#include "engine/EngineSetup.h"
#include "engine/content/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/record/ClothItem.h"
#include "game/record/GetItem.h"
#include "support/TempAssets.h"
#include "support/WorldTestContext.h"

#include <numeric>

namespace arena::test {
namespace {

using game::ClothItem;
using game::GetItem;
using game::Item;
using game::ItemData;

class Catalogue : public WorldTestContext {
protected:
    // Builds a weapon catalogue with one entry per name, all with the same figures and a price of
    // 100. The names may repeat, which the lookup test uses.
    Item* MakeCatalogue(std::vector<std::string> names) {
        auto* item = Make("Catalogue")->AddComponent<Item>();
        for (auto& n : names) item->AllItemData.push_back({n, 1, 2, 3, "d", {}, 100});
        Step();  // the catalogue starts on its first frame
        return item;
    }
};

TEST_F(Catalogue, LookupsByNameAndIndexFollowCatalogueOrder) {
    // The repeated second name is dropped, so the last of the four names ends at index 2 and not
    // 3.
    Item* item = MakeCatalogue({"手槍", "雙管槍", "雙管槍", "火箭筒"});
    EXPECT_EQ(Item::GetData("火箭筒").Price, 100);
    EXPECT_EQ(Item::GetData("不存在").Name, "") << "an unknown name gives the empty entry";
    EXPECT_EQ(Item::GetData("不存在").WeaponProjectileUpperLimit, 0);
    EXPECT_EQ(item->IndexOf("手槍"), 0);
    EXPECT_EQ(item->IndexOf("火箭筒"), 2) << "a duplicate name keeps its first place only";
    EXPECT_EQ(item->ItemState().TryGetValue("手槍"), 1) << "the starting weapon is owned";
    EXPECT_EQ(item->ItemHaveCount().TryGetValue("雙管槍"), 0);
    // Owned and equipped are separate states: the starting weapon has the first but not the
    // second.
    EXPECT_FALSE(item->ItemEquip().at("手槍"));
}

TEST_F(Catalogue, AnswersAfterItsSceneIsGone) {
    // The returned pointer is dropped on purpose, since the component dies with the scene replaced
    // below.
    MakeCatalogue({"手槍", "雷射槍"});
    world->ReplaceActiveScene("LevelScene_Phone");
    EXPECT_FALSE(Item::_item.get()) << "the component went with its scene";
    EXPECT_EQ(Item::GetData("雷射槍").Name, "雷射槍");
    // The catalogue's data is still there although its component is gone, so entries and indexes
    // can be looked up in the next scene.
    ASSERT_TRUE(Item::Current());
    EXPECT_EQ(Item::IndexIn(*Item::Current(), "雷射槍"), 1);
    Step();  // the level's own stand-in catalogue starts and leaves the menu's current
    EXPECT_EQ(Item::IndexIn(*Item::Current(), "雷射槍"), 1);
    EXPECT_EQ(Item::GetData("火箭筒").Name, "") << "not the shipped catalogue file";
}

TEST_F(Catalogue, ClothingCatalogueDoesNotReplaceTheWeapons) {
    MakeCatalogue({"手槍"});
    // ClothItem derives from Item but registers in its own static, so a lookup through Item still
    // searches the weapons and finds no hat.
    auto* cloth = Make("Clothes")->AddComponent<ClothItem>();
    cloth->AllItemData.push_back({"草帽"});
    Step();
    EXPECT_EQ(Item::GetData("手槍").Name, "手槍");
    EXPECT_EQ(Item::GetData("草帽").Name, "");
    EXPECT_EQ(ClothItem::_clothItem.get().Get(), cloth);
}

TEST_F(Catalogue, EntryShowsNameAndPrice) {
    Item* item = MakeCatalogue({"手槍", "火箭筒"});
    GameObject* entry = Make("Entry");
    entry->SetActive(false);  // wired up before it wakes, as a scene file does
    auto* name = Make("Name", &entry->transform())->AddComponent<Text>();
    auto* price = Make("Price", &entry->transform())->AddComponent<Text>();
    auto* link = entry->AddComponent<GetItem>();
    link->Item_Name = "火箭筒";
    link->_item = item;
    link->Name = name;
    link->Price = price;
    // Activation is what fills the two texts from the linked entry, so all links have to be set by
    // now.
    entry->SetActive(true);
    EXPECT_EQ(name->text, "火箭筒");
    EXPECT_EQ(price->text, "$100");
}

TEST(ShippedCatalogue, WeightsAddUpToOneOverEveryEntryButTheFirst) {
    World world;
    InstallEngineSystems(world);
    GameObject* g = world.CreateGameObject("C");
    g->SetActive(false);  // fields are set before the catalogue wakes, as a scene file does
    auto* item = g->AddComponent<Item>();
    item->catalogue = "weapons";
    item->gameObject().SetActive(true);
    // Stops the test here if the file did not load, because the next lines index the first entry.
    ASSERT_GE(item->AllItemData.size(), 10u);
    EXPECT_EQ(item->AllItemData[0].Name, "手槍");
    EXPECT_EQ(item->AllItemData[0].Probability, 0);
    double sum = 0;
    // The first entry is the starting weapon, which has weight 0 and cannot be drawn, so the sum
    // starts at 1. The small tolerance allows for rounding in the weights.
    for (std::size_t i = 1; i < item->AllItemData.size(); ++i)
        sum += item->AllItemData[i].Probability;
    EXPECT_NEAR(sum, 1.0, 1e-5);
    for (auto& d : item->AllItemData) EXPECT_GT(d.WeaponProjectileUpperLimit, 0) << d.Name;
}

TEST(CatalogueFile, ErrorsNameTheFileAndField) {
    TempAssets assets;
    std::filesystem::create_directories(assets.root() / "data" / "catalogue");
    // The stream is a temporary that closes at the end of the statement, so the whole file is on
    // disk before activation reads it.
    std::ofstream(assets.root() / "data" / "catalogue" / "bad.json")
        << R"({ "items": [ { "Name": "x" }, { "Price": "free" } ] })";
    World world;
    GameObject* g = world.CreateGameObject("C");
    g->SetActive(false);
    auto* item = g->AddComponent<Item>();
    item->catalogue = "bad";
    // The capture has to exist before the activation below, as the error is logged during loading.
    LogCapture log;
    item->gameObject().SetActive(true);
    EXPECT_TRUE(item->AllItemData.empty()) << "a broken catalogue loads nothing half-way";
    // The index counts from 0, so items[1] is the entry with a word for its price. The valid entry
    // before it is dropped as well.
    EXPECT_TRUE(log.Contains("bad.json: items[1]: Price: expected a whole number"))
        << (log.lines.empty() ? "" : log.lines[0].second);
}

// The lottery draws from the weapon catalogue only: weights of 0 there could never pick a prize.
TEST(CatalogueFile, LotteryWeightsAddingUpToZeroAreRefusedInTheWeaponCatalogue) {
    struct Case {
        const char* items;
        bool clothing;
        bool refused;
    };
    // The first entry's weight does not count. In the first case it holds 1, but items 1 and 2 add
    // up to 0, so the catalogue is refused; in the second case 0.5 on item 1 is enough.
    const Case cases[] = {
        {R"([{"Name": "手槍", "Probability": 1}, {"Name": "a"}, {"Name": "b"}])", false, true},
        {R"([{"Name": "手槍"}, {"Name": "a", "Probability": 0.5}])", false, false},
        {R"([{"Name": "手槍", "Probability": 1}])", false, false},  // nothing to draw, no weights
        {R"([{"Name": "草帽"}, {"Name": "披風"}])", true, false},
    };
    TempAssets assets;
    std::filesystem::create_directories(assets.root() / "data" / "catalogue");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.items);
        // Opening the stream empties the file left by the case before, and each case gets a new
        // World, so nothing carries over between them.
        std::ofstream(assets.root() / "data" / "catalogue" / "w.json")
            << R"({ "items": )" << c.items << "}";
        World world;
        GameObject* g = world.CreateGameObject("C");
        g->SetActive(false);
        Item* item = c.clothing ? g->AddComponent<ClothItem>() : g->AddComponent<Item>();
        item->catalogue = "w";
        LogCapture log;
        g->SetActive(true);
        // Refusal shows twice, as an empty catalogue and as the logged message, and an accepted
        // case must show neither.
        EXPECT_EQ(item->AllItemData.empty(), c.refused);
        EXPECT_EQ(log.Contains("w.json: items[1..2]: Probability: the lottery weights add up to 0"),
                  c.refused);
    }
}

}  // namespace
}  // namespace arena::test
