// Special levels: a boss level sends its boss 3 s in and then at a fixed interval, each scoring
// like a wave enemy; a tower stage ends on the results screen when its last tower dies, or at
// once when the player dies.

#include "game/health/CharacterHealth.h"
#include "game/run/BossManager.h"
#include "game/run/GameManager.h"
#include "game/run/NewLevelManager.h"
#include "support/WorldTestContext.h"

namespace arena::test {
namespace {

// Levels here are put together by hand. Each test fills in its level component first and adds the
// GameManager last.
class SpecialLevels : public WorldTestContext {
protected:
    game::GameManager* run = nullptr;
    // The figure is staged, so its type and health are in place before it wakes. With asTemplate
    // it becomes a source for copies instead of a live figure.
    game::Character* Figure(const std::string& name, bool asTemplate) {
        GameObject* g = world->CreateStaged(name);
        auto* c = g->AddComponent<game::Character>();
        c->characterType = game::CharacterTypes::AI;
        g->AddComponent<game::CharacterHealth>();
        if (asTemplate)
            world->MakeTemplate(*g);
        else
            world->Awaken(*g);
        return c;
    }
    // The whole name must match, so counting "Titan(Clone)" leaves out the template "Titan".
    int Named(const std::string& name) const {
        int n = 0;
        world->ForEachObject([&](GameObject& g) { n += g.name == name; });
        return n;
    }
};

TEST_F(SpecialLevels, ABossLevelSendsItsBossAtAFixedInterval) {
    auto* level = Make("Level")->AddComponent<game::BossManager>();
    level->bossPrefab = Figure("Titan", true);
    GameObject* marker = Make("BossSpawn");
    marker->transform().SetPosition({4, 0, 9});
    level->BossSpawn = {marker};
    level->SpawnTime = 10;
    run = Make("Game")->AddComponent<game::GameManager>();
    Step();
    // The first boss is due at 3 s: none at 2.9, one at 3.1. The next is due SpawnTime later, at
    // 13 s, so two have come by 13.1.
    RunFor(2.9);
    EXPECT_EQ(Named("Titan(Clone)"), 0);
    RunFor(0.2);
    ASSERT_EQ(Named("Titan(Clone)"), 1);
    RunFor(10);
    EXPECT_EQ(Named("Titan(Clone)"), 2);
    // Bosses are not entered in the level's enemy list, so the test has to find them by name.
    EXPECT_TRUE(level->enemyList.empty());
    std::vector<GameObject*> titans;
    world->ForEachObject([&](GameObject& g) {
        if (g.name == "Titan(Clone)") titans.push_back(&g);
    });
    EXPECT_EQ(titans[0]->transform().position(), Vector3(4, 0, 9));
    // The boss is not in enemyList, yet its death still scores a point and brings the round to 2.
    titans[0]->GetComponent<game::CharacterHealth>()->Kill();
    EXPECT_EQ(run->points, 1);
    EXPECT_EQ(run->round, 2);
}

TEST_F(SpecialLevels, TheLastTowerEndsTheRun) {
    auto* level = Make("Level")->AddComponent<game::NewLevelManager>();
    game::Character* a = Figure("TowerA", false);
    game::Character* b = Figure("TowerB", false);
    level->towerList = {a, b};
    game::Character* player = Figure("Hero", false);
    // Figure makes an AI character, so the type is changed afterwards for the one that acts as the
    // player.
    player->characterType = game::CharacterTypes::Player;
    level->playerCharacter = player;
    run = Make("Game")->AddComponent<game::GameManager>();
    Step(2);
    // The first death just takes its tower off the list. Time goes on and the player keeps control
    // until the list is empty.
    a->GetComponent<game::CharacterHealth>()->Kill();
    EXPECT_EQ(level->towerList.size(), 1u);
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_NE(player->characterState, game::CharacterConditions::Dead);
    // No Step comes between this kill and the checks, so the emptied list, the player's Dead
    // condition and the stopped time must all follow within the call. The player is marked Dead
    // without being killed.
    b->GetComponent<game::CharacterHealth>()->Kill();
    EXPECT_TRUE(level->towerList.empty());
    EXPECT_EQ(player->characterState, game::CharacterConditions::Dead);
    EXPECT_EQ(Time::TimeScale(), 0) << "the results screen stops the game";
}

TEST_F(SpecialLevels, ThePlayersDeathEndsATowerStageOnTheResults) {
    auto* level = Make("Level")->AddComponent<game::NewLevelManager>();
    level->towerList = {Figure("TowerA", false)};
    game::Character* player = Figure("Hero", false);
    player->characterType = game::CharacterTypes::Player;
    level->playerCharacter = player;
    run = Make("Game")->AddComponent<game::GameManager>();
    RunFor(1);
    // The tower is still standing, so the player's death alone must stop time, again within the
    // call. The clock keeps the one second that was played.
    player->GetComponent<game::CharacterHealth>()->Kill();
    EXPECT_EQ(Time::TimeScale(), 0) << "the results screen stops the game";
    EXPECT_NEAR(run->time, 1, 0.01);
    EXPECT_EQ(level->towerList.size(), 1u);
}

}  // namespace
}  // namespace arena::test
