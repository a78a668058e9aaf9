// The HUD's run readout: the run clock as minutes and seconds, the kills and the round, kept
// in step with the run.

#include "game/run/RunReadout.h"
#include "support/RunTestContext.h"

namespace arena::test {
namespace {

TEST_F(RunTestContext, TheReadoutFollowsTheClockTheKillsAndTheRound) {
    BuildLevel();
    auto* readout = Make("RunInfo")->AddComponent<game::RunReadout>();
    readout->clockText = Make("Clock")->AddComponent<Text>();
    readout->killsText = Make("Kills")->AddComponent<Text>();
    readout->roundText = Make("Round")->AddComponent<Text>();
    Step();
    EXPECT_EQ(readout->clockText->text, "00:00");
    EXPECT_EQ(readout->killsText->text, "擊倒 0");
    EXPECT_EQ(readout->roundText->text, "第 1 回合");
    RunFor(75.5);
    gameManager->points = 12;
    gameManager->round = 4;
    Step();
    EXPECT_EQ(readout->clockText->text, "01:15");
    EXPECT_EQ(readout->killsText->text, "擊倒 12");
    EXPECT_EQ(readout->roundText->text, "第 4 回合");
}

}  // namespace
}  // namespace arena::test
