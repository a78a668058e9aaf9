// The wave routine and the boss timer: groups by band after their 1.5 s warning, the full field
// and the pruning of enemies removed without a death, the first boss at 61.5 s, the boss
// template by run clock, and the bookkeeping of kills.

#include "support/RunTestContext.h"

namespace arena::test {
namespace {

class Waves : public RunTestContext {
protected:
    std::vector<GameObject*> bosses;
    GameObject* grunt = nullptr;

    void SetUp() override {
        BuildLevel();
        grunt = Figure("Grunt");
        for (int i = 0; i < 4; ++i) bosses.push_back(Figure("Boss" + std::to_string(i)));
        for (GameObject* b : bosses)
            level->BossPrefab.push_back(Ref<game::Character>(b->GetComponent<game::Character>()));
        level->Spawn = true;
    }
    GameObject* Figure(const std::string& name) {
        GameObject* g = world->CreateStaged(name);
        g->AddComponent<game::Character>()->characterType = game::CharacterTypes::AI;
        g->AddComponent<game::CharacterHealth>();
        world->MakeTemplate(*g);
        return g;
    }
    void Band1(int count, float bornSecond) {
        level->enenyPrefab_0_3 = {Ref<game::Character>(grunt->GetComponent<game::Character>())};
        level->EnemyAcount_0_3 = count;
        level->BornSecond_0_3 = bornSecond;
    }
    int Named(const std::string& name) const {
        int n = 0;
        world->ForEachObject([&](GameObject& g) { n += g.name == name; });
        return n;
    }
};

TEST_F(Waves, AGroupArrivesAfterItsWarningThenWaitsItsPause) {
    Band1(3, 5);
    Step();
    RunFor(1.45);
    EXPECT_EQ(Named("Grunt(Clone)"), 0);
    RunFor(0.1);
    EXPECT_EQ(Named("Grunt(Clone)"), 3);
    EXPECT_EQ(level->enemyList.size(), 3u);
    RunFor(6.5);  // 1.5 + 5 + 1.5 = 8 s for the second group
    EXPECT_EQ(Named("Grunt(Clone)"), 6);
}

TEST_F(Waves, AFullFieldHoldsTheWavesAndRemovedEnemiesFreeIt) {
    Band1(21, 0);
    Step();
    RunFor(1.6);
    ASSERT_EQ(level->enemyList.size(), 21u);
    RunFor(5);
    EXPECT_EQ(level->enemyList.size(), 21u) << "21 alive: no new group";
    // Removed without a death (trap damage): no point, no round, but the field frees up.
    for (int i = 0; i < 3; ++i) DestroyImmediate(&level->enemyList[std::size_t(i)]->gameObject());
    RunFor(2.6);
    EXPECT_EQ(level->enemyList.size(), 39u);
    EXPECT_EQ(gameManager->points, 0);
    EXPECT_EQ(gameManager->round, 1);
}

TEST_F(Waves, AKillScoresAndTheLastOneAddsARound) {
    Band1(2, 100);
    Step();
    RunFor(1.6);
    ASSERT_EQ(level->enemyList.size(), 2u);
    level->enemyList[0]->GetComponent<game::CharacterHealth>()->Kill();
    EXPECT_EQ(gameManager->points, 1);
    EXPECT_EQ(gameManager->round, 1);
    level->enemyList[0]->GetComponent<game::CharacterHealth>()->Kill();
    EXPECT_EQ(gameManager->points, 2);
    EXPECT_EQ(gameManager->round, 2);
}

TEST_F(Waves, TheFirstBossComesAtSixtyOneAndAHalfSeconds) {
    Step();
    RunFor(61.4);
    EXPECT_EQ(Named("Boss0(Clone)"), 0);
    RunFor(0.2);
    EXPECT_EQ(Named("Boss0(Clone)"), 1);
    EXPECT_EQ(level->BossLive, 1);
    EXPECT_TRUE(level->enemyList.empty()) << "a boss is not a wave enemy";
}

struct BossCase {
    const char* name;
    float runClock;  ///< when the boss timer's wait ends
    int index;
};

class BossByClock : public Waves, public ::testing::WithParamInterface<BossCase> {};

TEST_P(BossByClock, TheTemplateFollowsTheRunClock) {
    Step();
    RunFor(30);
    gameManager->gameStartTime -= GetParam().runClock - 61.5f;  // reads runClock at 61.5 s
    RunFor(31.6);
    EXPECT_EQ(Named("Boss" + std::to_string(GetParam().index) + "(Clone)"), 1);
}

INSTANTIATE_TEST_SUITE_P(Waves, BossByClock,
                         ::testing::Values(BossCase{"Early", 61.5f, 0}, BossCase{"Second", 200, 1},
                                           BossCase{"Third", 250, 2}, BossCase{"Late", 400, 3}),
                         [](const auto& info) { return info.param.name; });

TEST_F(Waves, ABossDeathScoresAndFreesTheSlot) {
    Step();
    RunFor(61.6);
    GameObject* boss = nullptr;
    world->ForEachObject([&](GameObject& g) {
        if (g.name == "Boss0(Clone)") boss = &g;
    });
    ASSERT_NE(boss, nullptr);
    boss->GetComponent<game::CharacterHealth>()->Kill();
    EXPECT_EQ(level->BossLive, 0);
    EXPECT_EQ(gameManager->points, 1);
    EXPECT_EQ(gameManager->round, 2) << "no wave enemy alive";
}

}  // namespace
}  // namespace arena::test
