// The rooms below the run see the run through RunLink: the level's player, the HUD half of its
// screen switch, its handgun and the run clock; and nothing before a level or after its world.

#include "game/characters/RunLink.h"
#include "support/RunTestContext.h"

namespace arena::test {
namespace {

using game::RunLink;

class Link : public RunTestContext {};

TEST_F(Link, AnswersEmptyWithoutALevel) {
    EXPECT_EQ(RunLink::Current().Player(), nullptr);
    EXPECT_EQ(RunLink::Current().HUD(), nullptr);
    EXPECT_EQ(RunLink::Current().Handgun(), nullptr);
    EXPECT_EQ(RunLink::Current().Clock(), 0);
}

TEST_F(Link, ReadsTheLevelsManagers) {
    BuildLevel();
    level->Handgun = weaponTemplate;
    Step();
    RunFor(1);
    ASSERT_NE(player(), nullptr);
    EXPECT_EQ(RunLink::Current().Player(), player());
    EXPECT_EQ(RunLink::Current().HUD(), gui);
    EXPECT_EQ(RunLink::Current().Handgun(), weaponTemplate);
    EXPECT_GT(RunLink::Current().Clock(), 0.9f);
    EXPECT_EQ(RunLink::Current().Clock(), gameManager->time);
}

TEST_F(Link, ForgetsTheLevelWithItsWorld) {
    BuildLevel();
    Step();
    world.reset();
    world = std::make_unique<World>();
    EXPECT_EQ(RunLink::Current().Player(), nullptr);
    EXPECT_EQ(RunLink::Current().HUD(), nullptr);
}

}  // namespace
}  // namespace arena::test
