// The results screen: its texts, the best-run rule and the kill total.

#include "support/RunTestContext.h"

namespace arena::test {
namespace {

struct TimeCase {
    float seconds;
    const char* shown;
};

class RunTimeText : public ::testing::TestWithParam<TimeCase> {};

TEST_P(RunTimeText, IsMinutesAndWholeSeconds) {
    EXPECT_EQ(game::Settlement::FormatRunTime(GetParam().seconds), GetParam().shown);
}

// Seconds are cut, not rounded: 125.7 is 2 * 60 + 5 and 59.99 stays below the minute. Minutes run
// on past an hour, so 3725 s gives 62:05.
INSTANTIATE_TEST_SUITE_P(Settlement, RunTimeText,
                         ::testing::Values(TimeCase{125.7f, "02:05"}, TimeCase{3725, "62:05"},
                                           TimeCase{59.99f, "00:59"}, TimeCase{60, "01:00"},
                                           TimeCase{0, "00:00"}));

class Results : public RunTestContext {
protected:
    void SetUp() override {
        BuildLevel();
        Step();
        // The record comes by reference, so these writes set the best run that the stats object
        // itself holds: 100 s with 5 kills.
        record().bestscore = 100;
        record().bestKill = 5;
    }
    game::PlayerData& record() { return stats->GetPlayerData(); }
    // Settlement opens the screen while the run's own short clock still stands. The wanted time is
    // set after that, and SetupSettlement fills the texts again from it.
    void EndRun(float time, int points) {
        gameManager->points = points;
        gameManager->Settlement();
        gameManager->time = time;
        settlement->SetupSettlement(gameManager);
    }
};

TEST_F(Results, ShowKillsAndAHundredCoinsEach) {
    EndRun(125.7f, 7);
    EXPECT_EQ(settlement->textTime->text, "02:05");
    EXPECT_EQ(settlement->textEnemy->text, "7");
    EXPECT_EQ(settlement->textMoney->text, "700");
    // A second result on the same screen must replace the first, and no kills show as 0, not as an
    // empty text.
    EndRun(10, 0);
    EXPECT_EQ(settlement->textEnemy->text, "0");
    EXPECT_EQ(settlement->textMoney->text, "0");
}

struct BestCase {
    const char* name;
    float time;
    int points;
    // bestscore is compared with the run's time in seconds, not with its points.
    float bestscore, bestKill;
};

// Results already derives from a gtest fixture, so the parameter comes in through
// WithParamInterface. TestWithParam would bring a second Test base.
class BestRun : public Results, public ::testing::WithParamInterface<BestCase> {};

TEST_P(BestRun, OnlyAStrictlyLongerRunReplacesIt) {
    EndRun(GetParam().time, GetParam().points);
    settlement->ChangeScore();
    EXPECT_FLOAT_EQ(record().bestscore, GetParam().bestscore);
    EXPECT_FLOAT_EQ(record().bestKill, GetParam().bestKill);
}

// The best run to beat is 100 s with 5 kills. 120 s replaces both numbers even though it has fewer
// kills, while 90 s with 50 kills and an equal 100 s leave both alone.
INSTANTIATE_TEST_SUITE_P(Settlement, BestRun,
                         ::testing::Values(BestCase{"Longer", 120, 3, 120, 3},
                                           BestCase{"ShorterWithMoreKills", 90, 50, 100, 5},
                                           BestCase{"ExactlyAsLong", 100, 9, 100, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

// 10 + 4 = 14: the run's kills count once over EndRun and the direct call together.
TEST_F(Results, TotalKillAddsThePoints) {
    record().TotalKill = 10;
    EndRun(30, 4);
    settlement->TotalKill();
    EXPECT_FLOAT_EQ(record().TotalKill, 14);
}

TEST_F(Results, TheRecordIsSavedOnceHoweverOftenTheScreenOpens) {
    EndRun(30, 4);
    gui->SetSettlementScreen(false);
    gui->SetSettlementScreen(true);
    EXPECT_EQ(saves, 1);
}

}  // namespace
}  // namespace arena::test
