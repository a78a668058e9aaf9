// The screen table of a run: time scale and player condition per screen, the Escape key, the
// run clock across a pause, and the time-scale development aid.

#include "game/run/TimeController.h"
#include "support/RunTestContext.h"

namespace arena::test {
namespace {

using game::CharacterConditions;

// Each test starts from a built level that has already taken one step, so the player stands at the
// spawn point and the run is under way.
class RunScreens : public RunTestContext {
protected:
    void SetUp() override {
        BuildLevel();
        Step();
    }
};

TEST_F(RunScreens, RunStartsWithThePlayerInControlAndTheClockAtZero) {
    ASSERT_NE(player(), nullptr);
    EXPECT_EQ(player()->characterState, CharacterConditions::ControlledMovement);
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_EQ(Time::TargetFrameRate(), 300);
    EXPECT_EQ(gameManager->points, 0);
    EXPECT_EQ(gameManager->round, 1);
    EXPECT_NEAR(gameManager->time, 0, 1e-4);
    EXPECT_EQ(player()->name(), "Player_Character_New_People(Clone)");
    EXPECT_EQ(player()->transform().position(), spawnPoint->transform().position());
}

// The clock is read after the first Escape, so the five seconds that follow must add nothing to
// it. The looser 0.01 at the end leaves room for a frame of clock time around the resuming key
// press.
TEST_F(RunScreens, EscapeTwicePausesAndResumesWithTheClockUnchanged) {
    RunFor(1);
    PressKey(KeyCode::Escape);
    EXPECT_EQ(Time::TimeScale(), 0);
    EXPECT_EQ(player()->characterState, CharacterConditions::Paused);
    EXPECT_TRUE(gameManager->isPause);
    const float clock = gameManager->time;
    RunFor(5);
    EXPECT_FLOAT_EQ(gameManager->time, clock);
    PressKey(KeyCode::Escape);
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_EQ(player()->characterState, CharacterConditions::ControlledMovement);
    EXPECT_FALSE(gameManager->isPause);
    EXPECT_NEAR(gameManager->time, clock, 0.01);
}

TEST_F(RunScreens, EscapeIsIgnoredWhileChoosingAnUpgradeOrDead) {
    for (CharacterConditions state :
         {CharacterConditions::UpgradeAbilities, CharacterConditions::Dead}) {
        // The condition is set by hand and no screen is opened, so the time scale is still 1.
        // Escape has to leave it there as well as the condition.
        player()->characterState = state;
        PressKey(KeyCode::Escape);
        EXPECT_FALSE(gameManager->isPause);
        EXPECT_EQ(player()->characterState, state);
        EXPECT_EQ(Time::TimeScale(), 1);
    }
}

// Without a panel the call still stops time but leaves the player in ControlledMovement. Once a
// panel is assigned, the same call also sets the condition and shows the panel, and closing undoes
// all three.
TEST_F(RunScreens, UpgradeScreenSetsConditionOnlyWhenThePanelExists) {
    gui->SetUpgradeScreen(true);
    EXPECT_EQ(Time::TimeScale(), 0);
    EXPECT_EQ(player()->characterState, CharacterConditions::ControlledMovement);
    GameObject* panel = Make("Upgrade");
    gui->UpgradeScreen = panel;
    gui->SetUpgradeScreen(true);
    EXPECT_EQ(player()->characterState, CharacterConditions::UpgradeAbilities);
    EXPECT_TRUE(panel->activeSelf());
    gui->SetUpgradeScreen(false);
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_EQ(player()->characterState, CharacterConditions::ControlledMovement);
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(RunScreens, SettlementStopsTheClockAndShowsTheResults) {
    RunFor(2);
    gameManager->Settlement();
    EXPECT_EQ(Time::TimeScale(), 0);
    EXPECT_TRUE(settlement->gameObject().activeSelf());
    EXPECT_NEAR(gameManager->time, 2, 0.01);
    EXPECT_EQ(saves, 1);  // the results screen saved the record when it was first shown
    // With the time scale at 0, another second of stepping must leave the clock at about 2.
    RunFor(1);
    EXPECT_NEAR(gameManager->time, 2, 0.01);
}

class TimeControllerKeys : public InputTestContext {};

// Ten frames take the scale from 1 to 1.1, which is 0.01 a frame on average. S is let go before D
// goes down so that the last step sees D alone, and one frame of it brings the scale back to
// exactly 1.
TEST_F(TimeControllerKeys, HoldingSForTenFramesRaisesTheScaleByATenth) {
    Make("Dev")->AddComponent<game::TimeController>();
    input.SetKey(KeyCode::S, true);
    Step(10);
    EXPECT_NEAR(Time::TimeScale(), 1.1, 1e-4);
    input.SetKey(KeyCode::S, false);
    input.SetKey(KeyCode::D, true);
    Step();
    EXPECT_EQ(Time::TimeScale(), 1);
}

}  // namespace
}  // namespace arena::test
