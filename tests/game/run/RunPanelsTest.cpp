// The small pieces of the run: the pause panel's own button bindings, the 30-second label, the
// gender holder kept across a scene load, and the kill bookkeeping of the level's enemies.

#include "engine/content/SceneManager.h"
#include "game/run/CountDown.h"
#include "game/run/DontDestroyOnLoad.h"
#include "game/run/Pause.h"
#include "game/run/SceneManager1.h"
#include "support/RunTestContext.h"

namespace arena::test {
namespace {

// Covers run pieces that need little of the level around them. The pause panel is shown and hidden
// to watch its button listeners come and go, and the label and gender holder run in a bare world.
// The enemy deaths call the level's handlers through listeners attached by the test, without any
// spawning. The last test draws random spawn positions and checks their bounds.
class PausePanel : public RunTestContext {
protected:
    game::Pause* pause = nullptr;
    Button* resume = nullptr;

    // The panel is made inactive before it is awakened, so the tests start from a panel that has
    // never been shown and has bound nothing yet.
    void SetUp() override {
        BuildLevel();
        Step();
        GameObject* panel = world->CreateStaged("Pause");
        pause = panel->AddComponent<game::Pause>();
        resume = world->CreateStaged("Resume", &panel->transform())->AddComponent<Button>();
        pause->buttonResume = resume;
        panel->SetActive(false);
        world->Awaken(*panel);
    }
};

// Showing the panel a second time must leave one listener, not two. With two, a single click would
// run the resume action twice.
TEST_F(PausePanel, BindsItsButtonsOnlyWhileShown) {
    EXPECT_EQ(resume->onClick.ListenerCount(), 0u);
    pause->gameObject().SetActive(true);
    EXPECT_EQ(resume->onClick.ListenerCount(), 1u);
    pause->gameObject().SetActive(false);
    pause->gameObject().SetActive(true);
    EXPECT_EQ(resume->onClick.ListenerCount(), 1u);
    pause->gameObject().SetActive(false);
    EXPECT_EQ(resume->onClick.ListenerCount(), 0u);
}

// Resume restores the time scale and the player's control but does not touch isPause, which still
// reads true afterwards. Code that relies on that flag cannot take it as a sign that time is
// standing still.
TEST_F(PausePanel, ResumeRunsTheGameAndLeavesThePauseToggle) {
    gameManager->Pause();
    gui->SetHUDActive(false);
    pause->gameObject().SetActive(true);
    resume->onClick.Invoke();
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_EQ(player()->characterState, game::CharacterConditions::ControlledMovement);
    EXPECT_TRUE(gameManager->isPause);
}

class Label : public WorldTestContext {};

// 1.01 s is just past the first tick. After 40 more seconds the timer has reached 0, yet the text
// stays at 1: the last step is not written out.
TEST_F(Label, CountsThirtyDownToOneAndStays) {
    auto* label = Make("Label")->AddComponent<game::CountDown>();
    label->deathTime = Make("Text")->AddComponent<Text>();
    Step();
    EXPECT_EQ(label->deathTime->text, "30");
    RunFor(1.01);
    EXPECT_EQ(label->deathTime->text, "29");
    RunFor(40);
    EXPECT_EQ(label->deathTime->text, "1");
    EXPECT_EQ(label->timer, 0);
}

class GenderHolder : public WorldTestContext {};

// The holder must be marked to survive before the scene is replaced. The reference is asserted
// first because the flag is read through it, and the flag shows that the original holder survived,
// not a fresh one with default values.
TEST_F(GenderHolder, SurvivesTheSceneChange) {
    GameObject* holder = Make("Gender");
    holder->AddComponent<game::DontDestroyOnLoad>();
    holder->AddComponent<game::SceneManager1>()->male = true;
    world->ReplaceActiveScene("LevelScene_Phone");
    Step();
    ASSERT_TRUE(game::SceneManager1::ins);
    EXPECT_TRUE(game::SceneManager1::ins->male);
}

struct KillCase {
    const char* name;
    // The victim is not included, so this is also the size of the list expected after the death.
    int enemies;  ///< wave enemies alive before the death
    bool boss;
    int points, round, bossLive;
};

class EnemyDeaths : public RunTestContext, public ::testing::WithParamInterface<KillCase> {};

TEST_P(EnemyDeaths, ScoreAndCountRounds) {
    const KillCase& c = GetParam();
    BuildLevel();
    Step();
    // Set by hand, since no boss was spawned: a boss's death must bring it down to 0, and a wave
    // enemy's death must leave it at 1.
    level->BossLive = 1;
    std::vector<game::CharacterHealth*> healths;
    for (int i = 0; i < c.enemies; ++i) {
        GameObject* e = Make("Enemy");
        e->AddComponent<game::Character>()->characterType = game::CharacterTypes::AI;
        healths.push_back(e->AddComponent<game::CharacterHealth>());
        level->enemyList.push_back(Ref<game::Character>(e->GetComponent<game::Character>()));
    }
    GameObject* victim = Make("Victim");
    victim->AddComponent<game::Character>()->characterType = game::CharacterTypes::AI;
    auto* health = victim->AddComponent<game::CharacterHealth>();
    // The victim was not spawned by the level, so the listener is attached here. The choice of
    // handler is what makes it a boss; a wave enemy must also be on the list, as its handler takes
    // it off.
    if (c.boss) {
        health->OnDeath.AddListener(level, &game::LevelManager::BossDeathEvent);
    } else {
        level->enemyList.push_back(Ref<game::Character>(victim->GetComponent<game::Character>()));
        health->OnDeath.AddListener(level, &game::LevelManager::EnemyDeathEvent);
    }
    health->OnDamage(8);
    EXPECT_EQ(gameManager->points, c.points);
    EXPECT_EQ(gameManager->round, c.round);
    EXPECT_EQ(level->BossLive, c.bossLive);
    EXPECT_EQ(level->enemyList.size(), std::size_t(c.enemies));
}

// Either kind of death gives one point. The round goes from 1 to 2 when no wave enemy is left,
// whoever died: a boss with one enemy still alive leaves it at 1.
INSTANTIATE_TEST_SUITE_P(LevelManager, EnemyDeaths,
                         ::testing::Values(KillCase{"LastEnemyEndsTheRound", 0, false, 1, 2, 1},
                                           KillCase{"EnemyAmongOthers", 2, false, 1, 1, 1},
                                           KillCase{"BossOnAClearField", 0, true, 1, 2, 0},
                                           KillCase{"BossWithEnemiesLeft", 1, true, 1, 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SpawnPosition, StaysWithinTheOffsetOfAMarker) {
    World world;
    auto* level = world.CreateGameObject("Level")->AddComponent<game::LevelManager>();
    // With no markers set, the position falls back to the origin.
    EXPECT_EQ(level->GetSpawnPosition(), Vector3(0));
    GameObject* marker = world.CreateGameObject("North");
    marker->transform().SetPosition({0, 0, 14});
    level->spawnPoints.push_back(marker);
    level->spawnPointOffset = {2, 0, 1};
    // The position is random, hence many draws. One marker at z = 14 with offset {2, 0, 1} allows
    // x from -2 to 2 and z from 13 to 15, and the zero offset pins y to exactly 0.
    for (int i = 0; i < 50; ++i) {
        Vector3 p = level->GetSpawnPosition();
        EXPECT_LE(std::abs(p.x), 2);
        EXPECT_EQ(p.y, 0);
        EXPECT_LE(std::abs(p.z - 14), 1);
    }
}

}  // namespace
}  // namespace arena::test
