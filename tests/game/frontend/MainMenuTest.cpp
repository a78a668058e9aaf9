// The main menu and the start screen: the refresh from the record (and the first start's
// grant), the equipped weapon on the menu figure, the gender and name entry, the avatar, the
// name and the figure shown, and the stock indicator.

#include "engine/ui/Image.h"
#include "game/frontend/GenderAvatar.h"
#include "game/frontend/GerderChoose.h"
#include "game/frontend/InitializationUI.h"
#include "game/frontend/MainScreenSetting.h"
#include "game/frontend/Money.h"
#include "game/frontend/PlayerName.h"
#include "game/frontend/SpawnModel.h"
#include "game/record/PlayerStats.h"
#include "game/run/SceneManager1.h"
#include "support/FrontEndTestContext.h"
#include "support/MemoryStore.h"
#include "support/SceneLoadError.h"

namespace arena::test {
namespace {

/// The menu: a catalogue of three weapons (the free starting one, a priced one, one more), the
/// links and weapon models of the first two, and the view with its texts.
class MainMenu : public WorldTestContext {
protected:
    game::PlayerStats* stats = nullptr;
    game::Item* catalogue = nullptr;
    game::InitializationUI* view = nullptr;
    GameObject* stand = nullptr;
    std::vector<GameObject*> weapons;

    game::PlayerData& record() { return stats->GetPlayerData(); }

    // Without a stored record this is a first start. `startPrice` is the handgun's price, free
    // unless a test sets it. The catalogue is staged and awakened last, because its start asks the
    // view for a refresh, which needs the links, models and texts in place.
    void BuildMenu(std::optional<game::PlayerData> stored = std::nullopt, int startPrice = 0) {
        stats = MakeRecordInMemory(*world, std::move(stored));
        GameObject* g = world->CreateStaged("Catalogue");
        catalogue = g->AddComponent<game::Item>();
        // The third weapon gets no AddWeapon call below, so the menu's lists are one shorter than
        // the catalogue; some tests depend on that gap.
        catalogue->AllItemData = {{"手槍", 3, 1, 5, "", {}, startPrice},
                                  {"雙管槍", 4, 2, 5, "", {}, 800},
                                  {"衝鋒槍", 4, 3, 6, "", {}, 1200}};
        view = Make("View")->AddComponent<game::InitializationUI>();
        catalogue->UI = Ref<Component>(view);
        view->_item = catalogue;
        // The loop goes over the addresses of the view's fields, so each assignment fills the view
        // itself and not a copy.
        for (auto* text : {&view->MoneyText, &view->ScoreText, &view->BestKill, &view->TotalKill})
            *text = Make("Text")->AddComponent<Text>();
        stand = Make("WeaponPosition");
        for (const char* name : {"手槍", "雙管槍"}) AddWeapon(name);
        // Possible only after AddWeapon, which puts the handgun's link at index 0.
        view->_getitem = catalogue->_getitem[0];
        world->Awaken(*g);
        Step();  // the catalogue starts and asks for the refresh
    }
    // Adds one weapon to the catalogue's links and model parts, the view's models and stock texts,
    // and `weapons`. They grow together, so one index means the same weapon in each of them.
    void AddWeapon(const std::string& name) {
        GameObject* model = Make(name + "Model");
        auto* link = model->AddComponent<game::GetItem>();
        link->Item_Name = name;
        link->_item = catalogue;
        // Both objects are turned into templates: the playable one is what gets chosen for the
        // run, and the shown one is copied onto the stand.
        GameObject* playable = world->CreateStaged(name + "Weapon");
        world->MakeTemplate(*playable);
        GameObject* shown = world->CreateStaged(name + "Shown");
        world->MakeTemplate(*shown);
        auto* change = model->AddComponent<game::ModelPartChange>();
        change->_item = catalogue;
        change->_getitem = link;
        change->WeaponType = playable;
        change->WeaponModel = shown;
        change->WeaponPosition = stand;
        catalogue->_getitem.emplace_back(link);
        catalogue->_modelPartChanges.emplace_back(change);
        view->WeaponData.push_back({name, model});
        view->WeaponHaveCount.emplace_back(Make("Stock")->AddComponent<Text>());
        weapons.push_back(playable);
    }
    // Names the first model on the stand, or gives an empty string when the stand is bare, so
    // tests can compare without checking for a child.
    std::string Shown() const {
        return stand->transform().childCount() ? stand->transform().GetChild(0)->gameObject().name
                                               : "";
    }
};

TEST_F(MainMenu, TheFirstStartGrantsTheStartingWeaponEquippedWithAHundredShots) {
    BuildMenu();
    EXPECT_EQ(record().GetPurchaseRecord().TryGetValue("手槍"), 1);
    EXPECT_EQ(record().GetProjectileRecord().TryGetValue("手槍"), 100);
    EXPECT_EQ(record().equipmentId, "手槍");
    EXPECT_TRUE(catalogue->ItemEquip()["手槍"]);
    EXPECT_EQ(game::Item::LastName.get(), "手槍");
    EXPECT_EQ(record().coins, 2000) << "free: no coins change";
    EXPECT_EQ(view->MoneyText->text, "2000");
    EXPECT_EQ(game::Money::_money.get(), 2000);
    // The suffix shows that a copy of the template stands on the figure, not the template itself.
    EXPECT_EQ(Shown(), "手槍Shown(Clone)");
    // The choice for the run is the playable template itself, so the pointers are equal.
    EXPECT_EQ(game::ModelPartChange::RealWeapon.Get(), weapons[0]) << "chosen for the next run";
}

TEST_F(MainMenu, APricedStartingWeaponCostsItsPriceThreeTimesAndASecondRefreshChangesNothing) {
    BuildMenu(std::nullopt, 100);
    // The price of 100 is taken three times: 2000 - 300 = 1700.
    EXPECT_EQ(record().coins, 1700);
    // A copy of the whole record, so the comparison after the second refresh would catch a
    // repeated grant or charge in any field.
    const game::PlayerData after = record();
    view->InitializationViewByPlayerStatsBtn();
    Step();
    EXPECT_EQ(record(), after);
    // The first refresh copied the stock before the hundred shots were granted, so it takes the
    // second one to show them.
    EXPECT_EQ(view->WeaponHaveCount[0]->text, "100") << "the stock is copied before the grant";
    EXPECT_EQ(Shown(), "手槍Shown(Clone)") << "still one model on the stand";
    EXPECT_EQ(stand->transform().childCount(), 1);
}

TEST_F(MainMenu, ShowsTheBestRunAndKillsFromTheRecord) {
    struct Case {
        float best, bestKill, total;
        const char *time, *kills, *totalText;
    };
    // Fractions of a second are dropped, not rounded: 125.7 s is 02:05 and 59.9 s stays 00:59.
    // Minutes do not roll over into hours, so 3600 s is 60:00. Kills keep a fraction, and a
    // million is written out without an exponent.
    for (const Case& c :
         {Case{125.7f, 12, 340, "02:05", "12", "340"}, Case{59.9f, 0, 0, "00:59", "0", "0"},
          Case{3600, 7.5f, 1e6f, "60:00", "7.5", "1000000"}}) {
        game::PlayerData stored;
        stored.bestscore = c.best;
        stored.bestKill = c.bestKill;
        stored.TotalKill = c.total;
        // The old world is destroyed before the new one is built; the assignment alone would let
        // both exist for a moment.
        world.reset();
        world = std::make_unique<World>();
        BuildMenu(stored);
        EXPECT_EQ(view->ScoreText->text, c.time);
        EXPECT_EQ(view->BestKill->text, c.kills);
        EXPECT_EQ(view->TotalKill->text, c.totalText);
    }
}

TEST_F(MainMenu, AnEquippedWeaponTheMenuDoesNotKnowPutsNothingOnTheFigure) {
    game::PlayerData stored;
    stored.equipmentId = "衝鋒槍";  // in the catalogue, but the menu has no model list entry for it
    stored.purchaseRecord.Set("手槍", 1);
    stored.purchaseRecord.Set("衝鋒槍", 1);
    stored.projectileRecord.Set("衝鋒槍", 3);
    stored.projectileRecord.Set("火箭筒", 5);  // not in the catalogue, and no copy owned
    BuildMenu(stored);
    EXPECT_EQ(Shown(), "");
    // No weapon is chosen for the run either, since the choice goes with the model on the figure.
    EXPECT_FALSE(game::ModelPartChange::RealWeapon.get());
    // The catalogue still counts the weapon, so only the menu's side is missing. The stored shots
    // for a name outside the catalogue add no entry.
    EXPECT_EQ(catalogue->ItemState().TryGetValue("衝鋒槍"), 1);
    EXPECT_FALSE(catalogue->ItemState().ContainsKey("火箭筒"));
}

TEST_F(MainMenu, TheStockIndicatorFollowsTheRecordAndSkipsWhatItHasNoPictureFor) {
    game::PlayerData stored;
    stored.purchaseRecord.Set("手槍", 1);
    // The handgun is owned but has no shots. A second starting grant during BuildMenu would give
    // it 100 and turn the expected Empty0 into Full0.
    stored.projectileRecord.Set("手槍", 0);
    stored.projectileRecord.Set("雙管槍", 4);
    stored.projectileRecord.Set("衝鋒槍", 2);  // the list below is shorter than the catalogue
    GameObject* g = Make("Indicator");
    auto* indicator = g->AddComponent<game::ChangeWeaponImage>();
    indicator->NoClipImage = {{"sprites", "Empty0"}, {"sprites", "Empty1"}};
    indicator->HaveClipImage = {{"sprites", "Full0"}, {"sprites", "Full1"}};
    for (int i = 0; i < 2; ++i)
        indicator->NeedChangeImage.emplace_back(Make("Icon")->AddComponent<Image>());
    BuildMenu(stored);
    // Attached only after BuildMenu, so the first refresh runs without an indicator and the call
    // below is the one that sets the pictures. The third weapon has stock but no icon at index 2
    // and must be passed over.
    view->changeWeaponImage = indicator;
    view->InitializationViewByPlayerStatsBtn();
    EXPECT_EQ(indicator->NeedChangeImage[0]->sprite.name, "Empty0");
    EXPECT_EQ(indicator->NeedChangeImage[1]->sprite.name, "Full1");
}

/// The start screen's choices, carried by a SceneManager1 as the start screen carries it.
class StartScreen : public FrontEndTestContext {
protected:
    game::SceneManager1* choice = nullptr;
    game::GerderChoose* gender = nullptr;
    game::PlayerName* entry = nullptr;

    void SetUp() override {
        // The base set-up runs first, as the scene below is added to the assets it prepares.
        FrontEndTestContext::SetUp();
        // A scene with a single object is enough for an accepted name to load.
        assets.Scene("MainScene", R"({ "objects": [ { "name": "Loading" } ] })");
        choice = Make("Gender")->AddComponent<game::SceneManager1>();
        gender = Make("Choice")->AddComponent<game::GerderChoose>();
        gender->GenderNotChoose = Hidden("GenderNotChoose");
        gender->NameTake = Hidden("NameTake");
        entry = Make("Name")->AddComponent<game::PlayerName>();
        GameObject* field = Make("Input");
        // The entry's text and the input field's text are the same component, so what a test types
        // reaches the name check by either way.
        entry->InputName = Make("Text", &field->transform())->AddComponent<Text>();
        entry->ChangeName = field->AddComponent<InputField>();
        entry->ChangeName->textComponent = entry->InputName;
        entry->NameNotInput = Hidden("NameNotInput");
        entry->NameLenghtOut = Hidden("NameLenghtOut");
    }
    GameObject* Hidden(const std::string& name) {
        GameObject* g = Make(name);
        g->SetActive(false);
        return g;
    }
};

TEST_F(StartScreen, TheNameEntryOpensOnlyOnceAGenderIsChosen) {
    gender->CheckGenderIsChoose();
    EXPECT_TRUE(gender->GenderNotChoose->activeSelf());
    EXPECT_FALSE(gender->NameTake->activeSelf());
    // Both are pressed in turn to show that the later choice clears the earlier one.
    gender->choose_female();
    gender->choose_male();
    EXPECT_TRUE(choice->male);
    EXPECT_FALSE(choice->female);
    // Checking again after a choice must open the name entry and also put away the hint left by
    // the first check.
    gender->CheckGenderIsChoose();
    EXPECT_TRUE(gender->NameTake->activeSelf());
    EXPECT_FALSE(gender->GenderNotChoose->activeSelf());
}

TEST_F(StartScreen, ANameIsOneToFourCharactersNotBytes) {
    struct Case {
        const char* typed;
        bool accepted;
        const char* hint;
    };
    // The accepted name comes last because it leaves the start screen. Four of these Chinese
    // characters take 12 bytes in UTF-8, so a limit of four bytes would refuse the name that must
    // pass; the five-letter word fails by either count.
    for (const Case& c :
         {Case{"", false, "NameNotInput"}, Case{"阿明小五號", false, "NameLenghtOut"},
          Case{"abcde", false, "NameLenghtOut"}, Case{"阿明小五", true, ""}}) {
        entry->ChangeName->SetText(c.typed);
        // Each check also has to hide the hint of the one before: the hint for the empty name must
        // be gone once five characters are tried.
        entry->CheckName();
        // The step lets the requested scene load happen before the active scene is compared.
        Step();
        EXPECT_EQ(SceneManager::GetActiveSceneName() == "MainScene", c.accepted) << c.typed;
        EXPECT_EQ(entry && entry->NameNotInput && entry->NameNotInput->activeSelf(),
                  std::string(c.hint) == "NameNotInput")
            << c.typed;
        if (c.accepted) {
            EXPECT_EQ(game::PlayerName::Name.get(), "阿明小五");
            break;  // the start screen is gone
        }
        EXPECT_EQ(entry->NameLenghtOut->activeSelf(), std::string(c.hint) == "NameLenghtOut")
            << c.typed;
    }
}

TEST_F(StartScreen, ARandomNameComesFromTheListAndAnEmptyListOffersNone) {
    // With nothing to pick from, the field must stay empty and no element may be read.
    entry->RandomName();
    EXPECT_EQ(entry->ChangeName->text(), "");
    entry->namelist = {"小島", "椰子", "海浪"};
    // The pick is random, so it is repeated; each result has to be one of the three names.
    for (int i = 0; i < 20; ++i) {
        entry->RandomName();
        const std::string picked = entry->ChangeName->text();
        EXPECT_NE(std::find(entry->namelist.begin(), entry->namelist.end(), picked),
                  entry->namelist.end());
    }
}

TEST_F(StartScreen, TheMenuShowsTheChosenAvatarNameAndFigure) {
    // The choice and the name are set directly, as the start screen would leave them, without
    // going through its buttons.
    choice->female = true;
    game::PlayerName::Name = "海浪";
    GameObject* figure = world->CreateStaged("Girl");
    figure->AddComponent<game::Character>();
    // As a template the figure serves only to be copied, and the copy carries the Clone suffix
    // checked below.
    world->MakeTemplate(*figure);
    GameObject* spot = Make("ModelSpot");
    // A place away from the origin, so the position check shows that the figure was put at the
    // spot.
    spot->transform().SetPosition({1, 0, 2});
    auto* spawn = spot->AddComponent<game::SpawnModel>();
    // Only the female figure is given, so a model appearing at all shows that the choice was
    // followed.
    spawn->female_model = Ref<game::Character>(figure->GetComponent<game::Character>());
    auto* avatar = Make("Avatar")->AddComponent<game::GenderAvatar>();
    avatar->male = {"sprites", "Boy"};
    avatar->female = {"sprites", "Girl"};
    // The picture is added to the avatar's own object before the step in which the avatar starts
    // and sets it.
    auto* image = avatar->gameObject().AddComponent<Image>();
    auto* title = Make("Title")->AddComponent<game::MainScreenSetting>();
    title->Putnam = Make("NameText")->AddComponent<Text>();
    Step();
    EXPECT_EQ(image->sprite.name, "Girl");
    EXPECT_EQ(title->Putnam->text, "海浪");
    ASSERT_TRUE(game::SpawnModel::Model.Get());
    EXPECT_EQ(game::SpawnModel::Model->gameObject().name, "Girl(Clone)");
    EXPECT_EQ(game::SpawnModel::Model->transform().position(), Vector3(1, 0, 2));
}

}  // namespace
}  // namespace arena::test
