// The autoplay on the real levels: the same seed prints the same lines, the progress comes every
// 10 simulated seconds, a chosen weapon is reported until it is spent, the pilot takes the
// revival offer when the player dies, it wins the tower stage, it scores with every playable
// weapon, and from the start screen it goes through the menus to the level and back.

#include "app/autoplay/AutoplayPilot.h"
#include "app/autoplay/AutoplayRun.h"
#include "app/setup/Setup.h"
#include "engine/content/SceneManager.h"
#include "engine/input/Input.h"
#include "game/frontend/PlayerName.h"
#include "game/health/CharacterHealth.h"
#include "game/hud/UIManager.h"
#include "game/pickups/DropWeaponChange.h"
#include "game/record/PlayerStats.h"
#include "game/run/GUIManager.h"
#include "game/run/GameManager.h"
#include "game/run/LevelManager.h"
#include "game/weapons/CharacterWeapon.h"
#include "game/weapons/WeaponTemplates.h"

#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <sstream>

namespace arena::test {
namespace {

std::string Lines(std::uint64_t seed, double seconds) {
    app::AutoplayOptions options;
    options.seed = seed;
    options.seconds = seconds;
    std::ostringstream out;
    EXPECT_EQ(app::RunAutoplayLines(options, out), 0);
    return out.str();
}

TEST(AutoplayRun, TheSameSeedPrintsTheSameLines) {
    EXPECT_EQ(Lines(3, 12), Lines(3, 12));
}

TEST(AutoplayRun, ReportsEveryTenSimulatedSecondsAndHowItStopped) {
    const std::string out = Lines(1, 20);
    EXPECT_NE(out.find("t=10s run clock="), std::string::npos) << out;
    EXPECT_NE(out.find("t=20s run clock="), std::string::npos) << out;
    EXPECT_EQ(out.find("t=5s"), std::string::npos) << out;
    EXPECT_NE(out.find("stopped after 20 simulated seconds"), std::string::npos) << out;
}

TEST(AutoplayRun, ThePilotDestroysTheTowersOfTheTowerStage) {
    app::AutoplayOptions options;
    options.scene = "TowerStageScene";
    options.seconds = 120;
    std::ostringstream out;
    ASSERT_EQ(app::RunAutoplayLines(options, out), 0);
    EXPECT_NE(out.str().find("results: time="), std::string::npos)
        << "the last tower's death ends the run on the results screen\n"
        << out.str();
}

TEST(AutoplayRun, AChosenWeaponIsNamedAndSoIsTheMomentItsStockIsSpent) {
    app::AutoplayOptions options;
    options.weapon = "火箭筒";  // 80 shots, four a trigger: spent well inside a minute
    options.seconds = 60;
    options.seed = 1;
    std::ostringstream out;
    ASSERT_EQ(app::RunAutoplayLines(options, out), 0);
    EXPECT_NE(out.str().find("autoplay LevelScene_Phone seed 1 weapon 火箭筒\n"),
              std::string::npos);
    EXPECT_NE(out.str().find("s 火箭筒 spent: 手槍 from here, points="), std::string::npos)
        << out.str();
}

TEST(AutoplayRun, WithTheGrenadeThePilotTapsTheAimPadOntoItsTargetsAndScores) {
    // The grenade lands under the pad's marker, not along the attack stick: untapped, every
    // throw falls at the middle of the screen, beside the player, and 30 s pass without a kill.
    app::AutoplayOptions options;
    options.weapon = "手榴彈";
    options.seconds = 30;
    options.seed = 3;
    std::ostringstream out;
    ASSERT_EQ(app::RunAutoplayLines(options, out), 0);
    const std::string lines = out.str();
    const std::size_t line = lines.find("t=30s run clock=");
    ASSERT_NE(line, std::string::npos) << lines;
    const std::size_t points = lines.find("points=", line);
    ASSERT_NE(points, std::string::npos) << lines;
    EXPECT_GE(std::stoi(lines.substr(points + 7)), 3) << lines;
}

/// The catalogue weapon the player holds now ("" while it holds none).
std::string HeldWeaponName() {
    game::Character* player = game::LevelManager::Instance->playerCharacter.Get();
    GameObject* held = player ? player->HeldWeapon() : nullptr;
    auto* weapon = held ? held->GetComponentInChildren<game::CharacterWeapon>() : nullptr;
    return weapon ? weapon->WeaponName : "";
}

// Every weapon a player can choose must be one the pilot can fire and kill with (the stick, the
// mouse button, a beam held out), before its stock is spent and the handgun takes over.
TEST(AutoplayRun, ThePilotScoresWithEveryPlayableWeaponWhileItHoldsIt) {
    std::vector<std::string> names;
    {
        World world;
        app::SetupWorld(world);
        for (const auto& entry : game::WeaponTemplates::Catalogue())
            if (entry.weapon) names.push_back(entry.name);
    }
    ASSERT_GE(names.size(), 14u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        ScopedDataFolder data;
        app::AutoplaySession session("LevelScene_Phone", 1, name);
        bool scored = false;
        for (int f = 0; f < 40 * 300 && !scored; ++f) {
            session.Frame(1.0 / 300);
            if (game::LevelManager::Instance->playerCharacter && HeldWeaponName() != name) break;
            scored = game::GameManager::Instance->points > 0;
        }
        EXPECT_TRUE(scored) << "no kill within 40 s with the weapon in hand";
    }
}

TEST(AutoplayRun, AStartThatFailsSaysWhy) {
    app::AutoplayOptions options;
    options.scene = "NoSuchScene";
    options.seconds = 1;
    std::ostringstream out;
    EXPECT_EQ(app::RunAutoplayLines(options, out), 2);
    EXPECT_NE(out.str().find("cannot start"), std::string::npos) << out.str();
}

TEST(AutoplayRun, ThePilotTakesTheRevivalInTheLevel) {
    World world;
    app::SetupWorld(world);
    Input::Of(world).AddSource<app::AutoplayPilot>(world);
    SceneManager::LoadSceneNow("LevelScene_Phone");
    world.Frames(300, 1.0 / 300);
    game::LevelManager& level = *game::LevelManager::Instance.get();
    game::Character* first = level.playerCharacter.Get();
    ASSERT_TRUE(first);
    first->GetComponent<game::CharacterHealth>()->OnDamage(100);
    world.Frames(30, 1.0 / 300);
    game::Character* revived = level.playerCharacter.Get();
    ASSERT_TRUE(revived);
    EXPECT_NE(revived, first) << "a fresh figure came in";
    EXPECT_EQ(revived->characterState, game::CharacterConditions::ControlledMovement);
    EXPECT_FALSE(game::GUIManager::Instance->RevivalScreen->activeSelf());
}

TEST(AutoplayRun, FromTheStartScreenThePilotClicksToTheLevelAndBackToTheMenu) {
    ScopedDataFolder data;  // a fresh record: 2000 coins
    app::AutoplaySession session("StartScreen", 3, {}, /*throughMenus=*/true);
    auto runUntil = [&](auto done, double seconds) {
        for (int f = 0; f < int(seconds * 300) && !done(); ++f) session.Frame(1.0 / 300);
        return done();
    };
    ASSERT_TRUE(runUntil([] { return game::LevelManager::Instance.Get() != nullptr; }, 8))
        << "start screen, name, loading screen, menu, loading screen: the level within 8 s";
    EXPECT_FALSE(game::PlayerName::Name.get().empty());
    session.Frame(1.0 / 300);
    ASSERT_TRUE(game::LevelManager::Instance->playerCharacter);
    EXPECT_EQ(game::LevelManager::Instance->playerCharacter->gameObject().name,
              "Player_Character_Demo_male(Clone)")
        << "the male figure chosen on the start screen";
    session.world().Frames(300, 1.0 / 300);
    game::GameManager::Instance->points = 5;
    game::GameManager::Instance->Settlement();  // the run ends here, whatever the pilot did
    const app::MenuPilot* menus = session.pilot().menus();
    ASSERT_NE(menus, nullptr);
    ASSERT_TRUE(runUntil([&] { return menus->Finished(session.world()); }, 5))
        << "the results screen's back button, clicked";
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "New_MainScene");
    EXPECT_EQ(game::PlayerStats::Instance->GetPlayerData().coins, 2500);
    EXPECT_NE(app::MenuLine().find("coins=2500"), std::string::npos) << app::MenuLine();
    EXPECT_NE(app::MenuLine().find("total kills=5"), std::string::npos) << app::MenuLine();
}

struct SwapCase {
    const char* owned;  ///< the one weapon besides the handgun the record owns a copy of
    const char* held;   ///< what the pilot holds once it has clicked
    int copiesLeft;
};

// On the level's own swap screen the pilot clicks through the panel as a player would: the offer
// it rates above the revolver in hand (火箭筒, 160 against 110) is taken for one copy, a lesser one
// (衝鋒槍, 90) is left and the screen closed on 保留目前武器; the game runs again either way.
TEST(AutoplayRun, OnTheSwapScreenThePilotTakesABetterWeaponOrKeepsItsOwn) {
    for (const SwapCase& c : {SwapCase{"火箭筒", "火箭筒", 1}, SwapCase{"衝鋒槍", "左輪手槍", 2}}) {
        SCOPED_TRACE(c.owned);
        ScopedDataFolder data;
        app::AutoplaySession session("LevelScene_Phone", 3);
        game::LevelManager::Instance->Spawn = false;
        for (int f = 0; f < 300; ++f) session.Frame(1.0 / 300);
        auto& owned = game::PlayerStats::Instance->GetPlayerData().GetPurchaseRecord();
        owned.Set("手槍", 1);
        owned.Set(c.owned, 2);
        GameObject* panel = game::UIManager::uIManager->WeaponBuffInterface.Get();
        ASSERT_TRUE(panel);
        panel->GetComponent<game::DropWeaponChange>()->Open();
        for (int f = 0; f < 2 * 300 && panel->activeSelf(); ++f) session.Frame(1.0 / 300);
        EXPECT_FALSE(panel->activeSelf());
        EXPECT_FALSE(game::GameManager::Instance->isPause);
        session.Frame(1.0 / 300);
        EXPECT_EQ(HeldWeaponName(), c.held);
        EXPECT_EQ(owned.TryGetValue(c.owned), c.copiesLeft);
    }
}

}  // namespace
}  // namespace arena::test
