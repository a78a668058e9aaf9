// The wave routine and the boss timer: groups by band after their 1.5 s warning, the full field
// and the pruning of enemies removed without a death, the first boss at 61.5 s, the boss
// template by run clock, and the bookkeeping of kills.

#include "engine/EngineSetup.h"
#include "engine/content/ContentError.h"
#include "engine/content/SceneManager.h"
#include "support/RunTestContext.h"
#include "support/TempAssets.h"

namespace arena::test {
namespace {

// Runs the level's spawning against simulated time and counts what appears in the world by name.
// The fixture supplies one wave enemy and four bosses as templates; a test fills in the first band
// if it wants waves, then steps one frame to start the routines and advances the clock to just
// before and just after a deadline. Kills go through the health component, so score, round and the
// enemy list change by way of the level's own death handling. The last group leaves the fixture
// aside and loads a level from generated JSON, to check which incomplete levels are refused.
class Waves : public RunTestContext {
protected:
    std::vector<GameObject*> bosses;
    GameObject* grunt = nullptr;

    // Spawning is switched on after the level is built but before its first frame, which the tests
    // run themselves. The order of the bosses matters: BossByClock expects template i under the
    // name "Boss" plus i.
    void SetUp() override {
        BuildLevel();
        grunt = Figure("Grunt");
        for (int i = 0; i < 4; ++i) bosses.push_back(Figure("Boss" + std::to_string(i)));
        for (GameObject* b : bosses)
            level->BossPrefab.push_back(Ref<game::Character>(b->GetComponent<game::Character>()));
        level->Spawn = true;
    }
    // The components go on before the object becomes a template, so its copies have them too.
    // Copies carry the clone suffix, which keeps the template itself out of the counts made with
    // Named().
    GameObject* Figure(const std::string& name) {
        GameObject* g = world->CreateStaged(name);
        g->AddComponent<game::Character>()->characterType = game::CharacterTypes::AI;
        g->AddComponent<game::CharacterHealth>();
        world->MakeTemplate(*g);
        return g;
    }
    // Sets the first band's template, group size and the pause in seconds after a group. Call it
    // before the first Step().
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

// The checks sit 0.05 s on either side of the 1.5 s warning. The second group needs the pause and
// a warning of its own, so it is due at 8 s and is looked for at 8.05 s.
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

// The field is checked before a group starts, not against the size it will reach: 21 enemies hold
// the next group back, but with 18 left a full group of 21 comes in and makes 39.
TEST_F(Waves, AFullFieldHoldsTheWavesAndRemovedEnemiesFreeIt) {
    Band1(21, 0);
    Step();
    RunFor(1.6);
    ASSERT_EQ(level->enemyList.size(), 21u);
    RunFor(5);
    EXPECT_EQ(level->enemyList.size(), 21u) << "21 alive: no new group";
    // Removed without a death (trap damage): no point, no round, but the field frees up.
    for (int i = 0; i < 3; ++i) DestroyImmediate(&level->enemyList[std::size_t(i)]->gameObject());
    // Enough for one 1.5 s warning. The total of 39 also shows that the three destroyed entries
    // were pruned, since nothing else takes them off the list without a death.
    RunFor(2.6);
    EXPECT_EQ(level->enemyList.size(), 39u);
    EXPECT_EQ(gameManager->points, 0);
    EXPECT_EQ(gameManager->round, 1);
}

// The pause of 100 s keeps a second group from arriving and refilling the field between the two
// kills.
TEST_F(Waves, AKillScoresAndTheLastOneAddsARound) {
    Band1(2, 100);
    Step();
    RunFor(1.6);
    ASSERT_EQ(level->enemyList.size(), 2u);
    level->enemyList[0]->GetComponent<game::CharacterHealth>()->Kill();
    EXPECT_EQ(gameManager->points, 1);
    EXPECT_EQ(gameManager->round, 1);
    // Index 0 again: the first kill took its enemy off the list, so the survivor has moved to the
    // front.
    level->enemyList[0]->GetComponent<game::CharacterHealth>()->Kill();
    EXPECT_EQ(gameManager->points, 2);
    EXPECT_EQ(gameManager->round, 2);
}

// No band is filled here, so a boss wrongly entered in the wave list would be its sole entry and
// show up at once.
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

// Shifts the start of the run instead of simulating minutes. For 200 the start moves back by 200 -
// 61.5 = 138.5 s, so the run clock reads 200 when the boss is due, while the timer's own wait
// still ends after 61.5 s of simulated time.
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

// The boss is not in the enemy list, so it has to be found by name. Its death gives a point like
// any kill, and with no wave enemy alive it also raises the round.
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

struct LevelFileCase {
    const char* name;
    bool spawn;
    int emptyBand;  ///< index of the band left without a template, -1: none
    int bosses;
    std::vector<std::string> named;  ///< fields the refusal must name; empty: the file loads
};

// Uses the bare world context, as the level manager under test must come from the loaded file and
// not from BuildLevel().
class LevelFile : public WorldTestContext, public ::testing::WithParamInterface<LevelFileCase> {
protected:
    TempAssets assets;
    void SetUp() override {
        InstallEngineSystems(*world);
        assets.Prefab("Grunt", R"({ "name": "Grunt", "components": [
            { "type": "Character", "fields": { "characterType": "AI" } },
            { "type": "CharacterHealth" } ] })");
    }
    // Writes the case as scene JSON. The order of the band names gives emptyBand its meaning: 1
    // leaves enenyPrefab_3_8 as an empty list, while -1 matches no band and fills all four.
    static std::string Scene(const LevelFileCase& c) {
        const char* bands[] = {"enenyPrefab_0_3", "enenyPrefab_3_8", "enenyPrefab_8_15",
                               "enenyPrefab_15_end"};
        std::string fields = std::string(R"("Spawn": )") + (c.spawn ? "true" : "false");
        for (int b = 0; b < 4; ++b)
            fields += fmt::format(R"(, "{}": [{}])", bands[b],
                                  b == c.emptyBand ? "" : R"("prefab:Grunt")");
        std::string bosses;
        for (int i = 0; i < c.bosses; ++i)
            bosses += std::string(i ? ", " : "") + R"("prefab:Grunt")";
        fields += R"(, "BossPrefab": [)" + bosses + "]";
        return R"({ "name": "Level", "objects": [ { "name": "Level", "components": [
            { "type": "LevelManager", "fields": { )" +
               fields + " } } ] } ] }";
    }
};

// The message stays empty if loading does not throw, so the good and the refused cases share one
// path. A refusal must name the faulty fields and the object and component they belong to, and
// must leave no half-loaded level behind.
TEST_P(LevelFile, MissingWaveTemplatesRefuseTheLevelNamingTheField) {
    const LevelFileCase& c = GetParam();
    assets.Scene("Level", Scene(c));
    std::string error;
    try {
        SceneManager::LoadSceneNow("Level");
    } catch (const ContentError& e) {
        error = e.what();
    }
    if (c.named.empty()) {
        EXPECT_EQ(error, "");
        EXPECT_NE(GameObject::Find("Level"), nullptr);
        return;
    }
    for (const std::string& field : c.named)
        EXPECT_NE(error.find(field), std::string::npos) << error;
    EXPECT_NE(error.find("/Level: LevelManager"), std::string::npos) << error;
    EXPECT_EQ(GameObject::Find("Level"), nullptr) << "nothing of a refused file stays";
}

// With spawning off, neither the empty band nor the missing bosses matter. "Both" expects one
// message with two fields, so the check has to collect its findings and not stop at the first.
INSTANTIATE_TEST_SUITE_P(
    Waves, LevelFile,
    ::testing::Values(LevelFileCase{"Complete", true, -1, 4, {}},
                      LevelFileCase{"WavesOffNeedNothing", false, 2, 0, {}},
                      LevelFileCase{"EmptyBand", true, 1, 4, {"enenyPrefab_3_8"}},
                      LevelFileCase{"ThreeBosses", true, -1, 3, {"BossPrefab", "has 3"}},
                      LevelFileCase{"Both", true, 3, 1, {"enenyPrefab_15_end", "BossPrefab"}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace arena::test
