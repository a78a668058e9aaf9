// The shipped front end through the real loader: every weapon template of the catalogue can be
// equipped in the menu (its ModelPartChange at the weapon's catalogue place), the scenes carry
// what their moves and music need, and the catalogue's links cover it in order.

#include "app/setup/Setup.h"
#include "engine/content/SceneManager.h"
#include "engine/content/TemplateStore.h"
#include "game/frontend/AudioManager.h"
#include "game/frontend/CheckWeaponData.h"
#include "game/frontend/ChangeScene.h"
#include "game/frontend/FrontEndScene.h"
#include "game/frontend/InitializationUI.h"
#include "game/frontend/LoadingScene.h"
#include "game/frontend/LotteryAnimation.h"
#include "game/frontend/LotteryImage.h"
#include "game/weapons/CharacterWeapon.h"
#include "support/ScratchFolder.h"
#include "support/WorldTestContext.h"

#include <filesystem>
#include <sstream>

namespace arena::test {
namespace {

class FrontEndContent : public WorldTestContext {
protected:
    ScopedDataFolder data;
    void SetUp() override { app::SetupWorld(*world); }

    // Gives the scene's single component of this type, or null both when there is none and when
    // there are several. A check against null therefore also proves that it is unique.
    template <class T>
    static T* One() {
        auto found = World::Current().FindComponents<T>(true);
        return found.size() == 1 ? found.front() : nullptr;
    }
    /// Catalogue name -> template name of every weapon template.
    static std::map<std::string, std::string> WeaponTemplates() {
        std::map<std::string, std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(AssetPaths::Root() / "prefabs")) {
            const std::string name = e.path().stem().string();
            auto* weapon = TemplateStore::Current().Get(name).GetComponent<game::CharacterWeapon>();
            if (weapon && !weapon->WeaponName.empty()) out[weapon->WeaponName] = name;
        }
        return out;
    }
};

TEST_F(FrontEndContent, EveryWeaponTemplateCanBeEquippedInTheMenuAtItsCataloguePlace) {
    SceneManager::LoadSceneNow("New_MainScene");
    game::InitializationUI* menu = One<game::InitializationUI>();
    ASSERT_NE(menu, nullptr);
    game::Item& catalogue = *menu->_item;
    // These lists run parallel to the catalogue: entry i of each belongs to weapon i. The sizes
    // are asserted because the loop below uses one index for all of them.
    ASSERT_EQ(menu->WeaponData.size(), catalogue.AllItemData.size()) << "one per catalogue weapon";
    ASSERT_EQ(catalogue._getitem.size(), catalogue.AllItemData.size());
    ASSERT_EQ(catalogue._modelPartChanges.size(), catalogue.AllItemData.size());
    const auto templates = WeaponTemplates();
    // With an empty map each weapon would take the branch for weapons without a template, and no
    // model would be checked at all.
    ASSERT_FALSE(templates.empty());
    for (std::size_t i = 0; i < catalogue.AllItemData.size(); ++i) {
        const std::string& name = catalogue.AllItemData[i].Name;
        EXPECT_EQ(menu->WeaponData[i].Name, name);
        EXPECT_EQ(catalogue._getitem[i]->Item_Name, name);
        auto t = templates.find(name);
        const Ref<GameObject>& model = menu->WeaponData[i].WeaponModel;
        // A catalogue weapon may lack a template. Its model must then be empty, and the checks
        // below are skipped because they need both.
        if (t == templates.end()) {
            EXPECT_FALSE(model) << name << " has no template yet, so nothing to show";
            continue;
        }
        ASSERT_TRUE(model) << name << " (" << t->second << ") has no ModelPartChange in the menu";
        auto* change = model->GetComponent<game::ModelPartChange>();
        ASSERT_NE(change, nullptr) << name;
        // The menu and the catalogue must point at the very same component, not merely at two that
        // look alike.
        EXPECT_EQ(change, catalogue._modelPartChanges[i].Get()) << name;
        // Two different names are in play: WeaponType is compared with the template's file name,
        // while Item_Name on the next line is compared with the catalogue name.
        EXPECT_EQ(change->WeaponType->name, t->second) << name;
        EXPECT_EQ(change->_getitem->Item_Name, name) << name;
    }
    EXPECT_EQ(menu->_getitem->Item_Name, catalogue.AllItemData[0].Name) << "the starting weapon";
}

TEST_F(FrontEndContent, TheFrontEndScenesRunTheClockHaveTheirMusicAndMoveOn) {
    struct Case {
        const char* scene;
        bool music;
    };
    for (const Case& c :
         {Case{"StartScreen", true}, Case{"MainScene", false}, Case{"New_MainScene", true}}) {
        SceneManager::LoadSceneNow(c.scene);
        EXPECT_NE(One<game::FrontEndScene>(), nullptr) << c.scene;
        game::AudioManager* audio = One<game::AudioManager>();
        ASSERT_NE(audio, nullptr) << c.scene;
        // The flag is true only if a music source is set and playing, so a scene expected to be
        // silent passes with no source as well as with a stopped one.
        EXPECT_EQ(audio->Music && audio->Music->isPlaying(), c.music) << c.scene;
        // Checked only where a scene has exactly one such component; the other scenes pass over
        // it.
        if (auto* loading = One<game::LoadingScene>()) {
            EXPECT_EQ(loading->SceneName, "New_MainScene");
        }
    }
    // Read from the scene the loop loaded last, New_MainScene. Reordering the list above would
    // make these checks look at another scene.
    game::ChangeScene* start = One<game::ChangeScene>();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->Scene_name, "LevelScene_Phone");
    EXPECT_EQ(start->throughLoading, "MainScene");
    EXPECT_TRUE(start->weaponPoint);
}

// The lottery strip of the menu has one picture per catalogue entry in catalogue order, so
// each picture's place is the index the presentation stops on.
// The details' description is broken after its commas into lines its text box holds: a clause
// longer than a line would be broken inside a word.
TEST_F(FrontEndContent, EveryWeaponsDescriptionFitsTheShopDetailsLineByLine) {
    SceneManager::LoadSceneNow("New_MainScene");
    game::InitializationUI* menu = One<game::InitializationUI>();
    // Several views may exist in the menu; the first one is enough, as it is filled with the
    // catalogue entries one after another.
    auto views = World::Current().FindComponents<game::CheckWeaponData>(true);
    ASSERT_TRUE(menu && !views.empty());
    game::CheckWeaponData& view = *views.front();
    ASSERT_TRUE(view.WeaponDescribeText);
    for (const auto& item : menu->_item->AllItemData) {
        // Fills the text box with this entry, breaks included, so it must come before the text is
        // read on the next line.
        view.ShowData(item);
        std::istringstream lines(view.WeaponDescribeText->text);
        for (std::string line; std::getline(lines, line);) {
            std::size_t characters = 0;
            // Counts characters, not bytes. In UTF-8 the continuation bytes have the form
            // 10xxxxxx, which the mask 0xC0 turns into 0x80, and they are left out: a character of
            // three bytes adds 1, as does a plain letter.
            for (unsigned char c : line) characters += (c & 0xC0) != 0x80;
            EXPECT_LE(characters, game::CheckWeaponData::kLineLength) << item.Name << ": " << line;
        }
    }
}

TEST_F(FrontEndContent, TheLotteryStripFollowsTheCatalogueOrder) {
    SceneManager::LoadSceneNow("New_MainScene");
    game::LotteryAnimation* strip = One<game::LotteryAnimation>();
    game::InitializationUI* menu = One<game::InitializationUI>();
    ASSERT_TRUE(strip && menu);
    const auto& items = menu->_item->AllItemData;
    // Asserted first, since the loop takes its range from the catalogue and uses the same index on
    // the strip.
    ASSERT_EQ(strip->ArardImgArr.size(), items.size());
    for (std::size_t k = 0; k < items.size(); ++k) {
        ASSERT_TRUE(strip->ArardImgArr[k]) << k;
        auto* picture = strip->ArardImgArr[k]->GetComponent<game::LotteryImage>();
        ASSERT_TRUE(picture) << k;
        // Compared place by place: two swapped pictures would keep the size right but fail at both
        // of their indices.
        EXPECT_EQ(picture->Item_Name, items[k].Name) << k;
    }
}

}  // namespace
}  // namespace arena::test
