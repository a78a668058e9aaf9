// The revival offer: a 10-second real-time countdown while game time stands still, continue with
// a fresh figure, cancel, and the run ending once however the two meet.

#include "support/RunTestContext.h"

namespace arena::test {
namespace {

using game::CharacterConditions;

class RevivalOffer : public RunTestContext {
protected:
    void SetUp() override {
        BuildLevel();
        Step();
        RunFor(3);
        firstFigure = player();
        playerHealth()->OnDamage(8);
        Step();  // the panel's first frame starts the countdown
    }
    game::Character* firstFigure = nullptr;
};

TEST_F(RevivalOffer, RunsOutAfterTenRealSecondsWhileGameTimeStandsStill) {
    EXPECT_EQ(Time::TimeScale(), 0);
    const float gameTime = Time::GameTime();
    RunFor(5);
    EXPECT_EQ(revival->Number->text, "5");
    EXPECT_FALSE(settlement->gameObject().activeSelf());
    RunFor(4.9);
    EXPECT_FALSE(settlement->gameObject().activeSelf());
    EXPECT_EQ(revival->Number->text, "0");
    RunFor(0.2);
    EXPECT_TRUE(settlement->gameObject().activeSelf());
    EXPECT_FALSE(revival->gameObject().activeSelf());
    EXPECT_EQ(Time::GameTime(), gameTime);
    EXPECT_EQ(settlement->textTime->text, "00:03");
    EXPECT_EQ(saves, 1);
}

TEST_F(RevivalOffer, CancelEndsTheRunAtOnce) {
    revival->Cancel();
    EXPECT_TRUE(settlement->gameObject().activeSelf());
    EXPECT_FALSE(revival->gameObject().activeSelf());
    EXPECT_EQ(Time::TimeScale(), 0);
}

TEST_F(RevivalOffer, CancelInTheFrameTheCountdownRunsOutEndsTheRunOnce) {
    RunFor(10 - 2 * kDt);
    ASSERT_TRUE(revival->gameObject().activeSelf());
    // This frame's routine phase runs the count out; the click arrives after it.
    Step();
    Step();
    revival->Cancel();
    revival->Continue();
    EXPECT_TRUE(settlement->gameObject().activeSelf());
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(player(), firstFigure);
    EXPECT_EQ(Time::TimeScale(), 0);
}

TEST_F(RevivalOffer, ContinueBringsAFreshArmedFigureAndTheCameraFollowsIt) {
    revival->Continue();
    Step();
    game::Character* figure = player();
    ASSERT_NE(figure, firstFigure);
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_FALSE(revival->gameObject().activeSelf());
    EXPECT_EQ(figure->characterState, CharacterConditions::ControlledMovement);
    EXPECT_EQ(figure->transform().position(), spawnPoint->transform().position());
    EXPECT_EQ(playerHealth()->currentHealth, 8);
    EXPECT_EQ(healthBar->textValue->text, "08/08");
    EXPECT_EQ(figure->HeldWeapon()->name, "Handgun(Clone)");
    EXPECT_EQ(follow->target.Get(), &figure->transform());
    EXPECT_FALSE(firstFigure->gameObject().activeSelf());
    RunFor(0.5);
    EXPECT_EQ(follow->target.Get(), &figure->transform());
}

TEST_F(RevivalOffer, AfterContinueTheNextDeathOpensTheResultsOnce) {
    revival->Continue();
    Step();
    playerHealth()->OnDamage(8);
    EXPECT_TRUE(settlement->gameObject().activeSelf());
    EXPECT_FALSE(revival->gameObject().activeSelf());
    playerHealth()->OnDamage(8);  // a hit on the dead figure raises its death again
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(playerHealth()->OnDeath.ListenerCount(), 0u);
}

TEST_F(RevivalOffer, ALateCountdownNeverUndoesAContinue) {
    revival->Continue();
    RunFor(11);
    EXPECT_FALSE(settlement->gameObject().activeSelf());
    EXPECT_EQ(Time::TimeScale(), 1);
}

}  // namespace
}  // namespace arena::test
