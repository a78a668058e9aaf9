// The level's ground as the player meets it: each area of the shipped level gives the speed
// and the water that its ground type should, and the walls keep the player on the island.

#include "app/setup/Setup.h"
#include "engine/content/SceneManager.h"
#include "engine/input/Input.h"
#include "game/characters/newCharacterMovement.h"
#include "game/health/CharacterHealth.h"
#include "game/run/LevelManager.h"
#include "support/ParamName.h"
#include "support/WorldTestContext.h"

namespace arena::test {
namespace {

class LevelGround : public WorldTestContext {
protected:
    game::newCharacterMovement* mover = nullptr;

    void SetUp() override {
        app::SetupWorld(*world);
        SceneManager::LoadSceneNow("LevelScene_Phone");
        ASSERT_TRUE(game::LevelManager::Instance);
        game::LevelManager::Instance->Spawn = false;  // the ground alone, without enemies
        Step();                                       // the run starts and the player is spawned
        game::Character* player = game::LevelManager::Instance->playerCharacter.Get();
        ASSERT_TRUE(player);
        mover = player->GetComponent<game::newCharacterMovement>();
        ASSERT_TRUE(mover);
    }
    void StandAt(float x, float z) {
        mover->transform().SetPosition({x, 0.05f, z});
        Step(5);
    }
};

struct AreaCase {
    const char* what;
    float x, z;
    bool slow;   ///< moves at BeachSpeed
    bool water;  ///< hurts once a second
};

class LevelAreas : public LevelGround, public ::testing::WithParamInterface<AreaCase> {};

TEST_P(LevelAreas, SetSpeedAndWater) {
    const AreaCase& c = GetParam();
    StandAt(c.x, c.z);
    EXPECT_EQ(mover->water, c.water);
    EXPECT_FLOAT_EQ(mover->_currentMoveSpeed, c.slow ? mover->BeachSpeed : mover->movementSpeed);
    EXPECT_LT(mover->BeachSpeed, mover->movementSpeed) << "sand and water should slow you down";
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelAreas,
                         ::testing::Values(AreaCase{"Grass", 0, 0, false, false},
                                           AreaCase{"Beach", 0, -12, true, false},
                                           AreaCase{"Shallows", 3, -17.5f, true, true},
                                           AreaCase{"PoisonPool", 10, 8.5f, true, true}),
                         WhatName());

TEST_F(LevelGround, StandingInTheShallowsHurtsOnceASecondWhenNotBlinking) {
    auto* health = mover->GetComponent<game::CharacterHealth>();
    StandAt(-5, -18);
    RunFor(3.5);
    // Hits at 0, 1, 2 and 3 s; the two inside the 2.5 s blink after the first do not count.
    EXPECT_EQ(health->currentHealth, health->initialHealth - 2);
}

struct WalkCase {
    const char* what;
    float h, v;
};

class LevelWalls : public LevelGround, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(LevelWalls, KeepThePlayerOnTheIsland) {
    Input& input = Input::Of(*world);
    input.SetAxisOverride("Horizontal", GetParam().h);
    input.SetAxisOverride("Vertical", GetParam().v);
    RunFor(7);  // 8 units per second, slower on sand: far enough to reach any wall
    const Vector3 p = mover->transform().position();
    EXPECT_LT(std::abs(p.x), 20.f);
    EXPECT_LT(std::abs(p.z), 20.f);
    EXPECT_GT(p.y, -0.5f) << "fell off the island";
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelWalls,
                         ::testing::Values(WalkCase{"North", 0, 1}, WalkCase{"South", 0, -1},
                                           WalkCase{"East", 1, 0}, WalkCase{"West", -1, 0},
                                           WalkCase{"SouthWest", -1, -1}),
                         WhatName());

}  // namespace
}  // namespace arena::test
