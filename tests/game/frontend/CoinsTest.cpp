// Coins: the screen mirror, the end-of-run reward and its once-per-run crediting, the rewarded
// advertisement's coins and the separate counter.

#include "engine/ui/Button.h"
#include "game/frontend/AddMoney.h"
#include "game/frontend/HoldingMoney.h"
#include "game/frontend/Money.h"
#include "game/frontend/MoneyChange.h"
#include "support/RunTestContext.h"

namespace arena::test {
namespace {

/// A level that has just ended on its results screen, with the coin reward beside it.
class EndOfRun : public RunTestContext {
protected:
    game::MoneyChange* reward = nullptr;

    // The record is replaced after the first step, so each test starts from a default record of
    // 2000 coins whatever starting the level wrote into it. The stats object keeps its place; only
    // the data is overwritten.
    void SetUp() override {
        BuildLevel();
        reward = Make("Reward")->AddComponent<game::MoneyChange>();
        Step();
        record() = game::PlayerData();
    }
    game::PlayerData& record() { return stats->GetPlayerData(); }
    void EndRun(float time, int points) {
        gameManager->points = points;
        // The time is set before Settlement, which works from it, and again afterwards, so the
        // buttons read the given value even if Settlement changed it.
        gameManager->time = time;
        gameManager->Settlement();
        gameManager->time = time;
    }
    /// What the results screen's two buttons do before they leave.
    void PressAButton() {
        reward->Money1();
        settlement->ChangeScore();
        settlement->TotalKill();
    }
};

// Each point is worth 100 coins: 2000 + 7 * 100 = 2700.
TEST_F(EndOfRun, SevenPointsAreSevenHundredCoins) {
    EndRun(30, 7);
    reward->Money1();
    EXPECT_EQ(record().coins, 2700);
}

TEST_F(EndOfRun, NoPointsChangeNothingAndWriteNothing) {
    EndRun(30, 0);
    // Counted after EndRun, so the save made by showing the results is left out and only the
    // buttons' own writes are measured.
    const int before = saves;
    PressAButton();
    EXPECT_EQ(record().coins, 2000);
    EXPECT_FLOAT_EQ(record().TotalKill, 0);
    EXPECT_EQ(saves, before + 1) << "only the best run (30 s beats 0 s) was written";
}

TEST_F(EndOfRun, ARunIsCreditedOnceAndSavedAfterCreditingHoweverOftenTheButtonsCall) {
    // The earlier 10 kills show that the total is added to, 10 + 12 = 22, while the best values
    // are replaced. Coins become 2000 + 12 * 100 = 3200; crediting the second press too would give
    // 4400 coins and 34 kills.
    record().TotalKill = 10;
    EndRun(150, 12);
    const int savedWhenShown = saves;
    EXPECT_EQ(savedWhenShown, 1) << "the results screen saves when first shown";
    PressAButton();
    PressAButton();  // a double click, or the other button
    EXPECT_EQ(record().coins, 3200);
    EXPECT_FLOAT_EQ(record().bestscore, 150);
    EXPECT_FLOAT_EQ(record().bestKill, 12);
    EXPECT_FLOAT_EQ(record().TotalKill, 22);
    EXPECT_GT(saves, savedWhenShown) << "the credits reach the file before the scene is left";
    const int afterFirstPress = saves;
    PressAButton();
    EXPECT_EQ(saves, afterFirstPress) << "a press that credits nothing writes nothing";
}

TEST_F(EndOfRun, TheMirrorShowsTheRecordsCoinsWhenItStarts) {
    record().coins = 4321;
    // The shared mirror is cleared first, so 4321 can only come from the component reading the
    // record as it starts.
    game::Money::_money = 0;
    GameObject* g = Make("Coins");
    auto* money = g->AddComponent<game::Money>();
    money->moneyText = Make("Text", &g->transform())->AddComponent<Text>();
    Step();
    EXPECT_EQ(game::Money::_money.get(), 4321);
    EXPECT_EQ(money->moneyText->text, "4321");
}

// Two views are allowed at 150 coins each: 2000 + 150 + 150 = 2300. The count goes 2, 1, 0, and
// the button stays usable at 1.
TEST_F(EndOfRun, AdvertisementCoinsCountDownAndTheLastOneSwitchesTheButtonOff) {
    GameObject* g = Make("AdReward");
    auto* button = g->AddComponent<Button>();
    auto* ad = g->AddComponent<game::AddMoney>();
    ad->money = 150;
    ad->LookTime = 2;
    ad->LookText = Make("Left", &g->transform())->AddComponent<Text>();
    Step();
    EXPECT_EQ(ad->LookText->text, "2");
    ad->AddM();
    EXPECT_TRUE(button->interactable);
    ad->AddM();
    EXPECT_EQ(record().coins, 2300);
    EXPECT_EQ(ad->LookText->text, "0");
    EXPECT_FALSE(button->interactable);
    ad->money = -50;
    ad->AddM();
    EXPECT_EQ(record().coins, 2300) << "a negative reward adds nothing";
}

TEST_F(EndOfRun, TheSeparateCounterShowsInItsSecondChildAndStartsTheClock) {
    // The clock is stopped first, so a scale of 1 at the end shows that the counter started it.
    Time::SetTimeScale(0);
    GameObject* g = Make("Holding");
    // The icon takes child index 0 and has no Text, so the counter has to look at index 1.
    Make("Icon", &g->transform());
    Make("Count", &g->transform())->AddComponent<Text>();
    g->AddComponent<game::HoldingMoney>();
    Step();
    ASSERT_TRUE(game::HoldingMoney::Money.Get());
    EXPECT_EQ(game::HoldingMoney::Money->gameObject().name, "Count");
    EXPECT_EQ(game::HoldingMoney::Money->text, "0");
    EXPECT_EQ(Time::TimeScale(), 1);
}

}  // namespace
}  // namespace arena::test
