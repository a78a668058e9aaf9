// The lottery screen: draws from its buttons (payment, refusal, the coin notice), the strip
// that slides, slows and stops with the prize at the centre (whichever entry it is, the last
// one included), the skip button, one presentation at a time with its reward shown once, a
// prize the catalogue does not know, and the odds page.

#include "game/frontend/Lottery.h"
#include "game/frontend/LotteryOddsPage.h"
#include "game/lottery/LotteryDraw.h"
#include "game/record/PlayerStats.h"
#include "support/MemoryStore.h"
#include "support/WorldTestContext.h"

namespace arena::test {
namespace {

using game::Lottery;
using game::LotteryAnimation;

/// A record of 2000 coins, a catalogue of the handgun and four weapons, and the lottery screen:
/// a strip of one picture per entry, its reward panel, the notices and a single draw for 500.
class LotteryScreen : public WorldTestContext {
protected:
    // Entry 0 is the starting weapon, which never takes part in a draw, so the loops over prizes
    // begin at 1.
    static constexpr int kEntries = 5;
    game::PlayerStats* stats = nullptr;
    game::Item* catalogue = nullptr;
    Lottery* lottery = nullptr;
    LotteryAnimation* strip = nullptr;
    GameObject *presentation = nullptr, *reward = nullptr, *coinNotice = nullptr,
               *resultNotice = nullptr;

    // Record and catalogue exist before the screen is built, and the closing step starts the
    // components. The four weapons that can be drawn have 0.25 each, which adds up to 1.
    void SetUp() override {
        stats = MakeRecordInMemory(*world);
        catalogue = Make("Catalogue")->AddComponent<game::Item>();
        const char* names[kEntries] = {"手槍", "雙管槍", "衝鋒槍", "摺扇", "隕石法杖"};
        for (const char* n : names) {
            game::ItemData d;
            d.Name = n;
            d.Probability = 0.25f;
            catalogue->AllItemData.push_back(d);
        }
        BuildScreen();
        Step();
    }
    void BuildScreen() {
        GameObject* screen = Make("Lottery");
        // The strip component sits on the screen object and not on the presentation, so hiding the
        // presentation does not switch off the component that runs it.
        strip = screen->AddComponent<LotteryAnimation>();
        lottery = Make("Single", &screen->transform())->AddComponent<Lottery>();
        presentation = Make("Presentation", &screen->transform());
        presentation->SetActive(false);
        // Picture k belongs to catalogue entry k; the tests use the same index for the prize and
        // for its place on the strip.
        for (int k = 0; k < kEntries; ++k)
            strip->ArardImgArr.push_back(
                Make("Card" + std::to_string(k), &presentation->transform())
                    ->AddComponent<Image>());
        reward = Make("Reward", &screen->transform());
        reward->SetActive(false);
        strip->LotteryReward = reward;
        strip->LotteryRewardWeaponNameText =
            Make("Name", &reward->transform())->AddComponent<Text>();
        strip->LotteryRewardList = Make("List", &reward->transform())->AddComponent<Text>();
        strip->LotteryAnimationObj = presentation;
        // Strip and draw button point at each other: a draw starts the strip, and the strip has
        // the button at hand when it stops and the result notice is due.
        strip->lottery = lottery;
        coinNotice = Make("CoinNotice", &screen->transform());
        resultNotice = Make("Notice", &screen->transform());
        coinNotice->SetActive(false);
        resultNotice->SetActive(false);
        lottery->Price = 500;
        lottery->_CoinNotEnough = coinNotice;
        lottery->_NotifyGetWeapon = resultNotice;
        lottery->_NotifyText = Make("NoticeText", &resultNotice->transform())->AddComponent<Text>();
        lottery->lotteryAnimationObj = presentation;
        lottery->lotteryAnimation = strip;
    }
    game::PlayerData& record() { return stats->GetPlayerData(); }
    /// Only entry k can be drawn.
    void OnlyDraw(int k) {
        // Changes the catalogue state in use, giving entry k probability 1 and the other prizes 0,
        // which makes the draw certain. Entry 0 is left alone because it is not drawn.
        auto state = game::Item::Current();
        for (int i = 1; i < kEntries; ++i)
            state->AllItemData[std::size_t(i)].Probability = i == k ? 1.0f : 0.0f;
    }
    /// Runs until the presentation has ended (at most 30 s); whether it ended.
    bool RunToTheReward() {
        // The bound is 9000 steps at 300 a second. A strip that never stops makes this return
        // false instead of hanging the test.
        for (int i = 0; i < 30 * 300 && strip->IsPresenting(); ++i) Step();
        return !strip->IsPresenting();
    }
};

TEST_F(LotteryScreen, TheStripStopsWithThePrizeAtTheCentreForEveryEntry) {
    for (int k = 1; k < kEntries; ++k) {
        SCOPED_TRACE(testing::Message() << "entry " << k);
        OnlyDraw(k);
        // The previous pass left the panel open; closing it makes the later check prove that this
        // draw opened it.
        reward->SetActive(false);
        record().coins = 1000;
        lottery->LotteryBtn();
        EXPECT_EQ(record().coins, 500);
        EXPECT_TRUE(presentation->activeSelf());
        // At 9.2 slots a second the pictures move about 2.8 slots in 0.3 s. That is less than the
        // loop of 5, so none can be back where it began.
        std::vector<float> before;
        for (int i = 0; i < kEntries; ++i) before.push_back(strip->PictureX(i));
        RunFor(0.3);
        for (int i = 0; i < kEntries; ++i)
            EXPECT_NE(strip->PictureX(i), before[std::size_t(i)]) << "picture " << i << " stands";
        // Read 0.3 s into the slide, so the whole presentation takes more than 4.3 s.
        const double started = world->time().realTime;
        ASSERT_TRUE(RunToTheReward());
        EXPECT_GT(world->time().realTime - started, 4.0) << "the slide lasts its 4 s and more";
        // The prize may rest slightly off the centre. Neighbouring pictures lie 350 apart, so no
        // other one can be inside this range of 75 at the same time.
        EXPECT_GE(strip->PictureX(k), -5.0f);
        EXPECT_LE(strip->PictureX(k), 70.0f);
        EXPECT_TRUE(reward->activeSelf());
        EXPECT_FALSE(presentation->activeSelf()) << "the strip is hidden with the reward";
        EXPECT_EQ(strip->LotteryRewardWeaponNameText->text,
                  catalogue->AllItemData[std::size_t(k)].Name);
        EXPECT_EQ(strip->LotteryRewardList->text, "附 3 發彈藥");
    }
}

TEST_F(LotteryScreen, TheResultNoticeNamesThePrizeWhenTheStripStops) {
    OnlyDraw(4);
    lottery->LotteryBtn();
    bool shown = false;
    // The notice is up for less than a second, so it is looked for after each step; a single check
    // at the end could miss it.
    for (int i = 0; i < 30 * 300 && strip->IsPresenting(); ++i) {
        Step();
        if (resultNotice->activeSelf()) shown = true;
    }
    EXPECT_TRUE(shown);
    EXPECT_EQ(lottery->_NotifyText->text, "恭喜你抽到了 隕石法杖");
    RunFor(1);
    EXPECT_FALSE(resultNotice->activeSelf()) << "it stays 0.75 s";
}

TEST_F(LotteryScreen, SkipShowsTheRewardAtOnceAndNothingComesBackLater) {
    OnlyDraw(2);
    lottery->LotteryBtn();
    // One second in, the slide of 4 s is still running, so there are routines for the skip to
    // stop.
    RunFor(1);
    strip->CloseLotteryAnimationBtn();
    EXPECT_TRUE(reward->activeSelf());
    EXPECT_FALSE(presentation->activeSelf());
    EXPECT_FALSE(strip->IsPresenting());
    reward->SetActive(false);  // the player closes the reward panel
    // Fifteen seconds reach well past the end the slide would have had. Checking after each step
    // also catches a panel that opens only briefly.
    for (int i = 0; i < 15 * 300; ++i) {
        Step();
        ASSERT_FALSE(reward->activeSelf()) << "a routine of the skipped slide brought it back";
        ASSERT_FALSE(resultNotice->activeSelf());
    }
    strip->CloseLotteryAnimationBtn();  // nothing presented: no second reward
    EXPECT_FALSE(reward->activeSelf());
    EXPECT_EQ(record().purchaseRecord.TryGetValue("衝鋒槍"), 1) << "the prize was given once";
}

TEST_F(LotteryScreen, ANewDrawStopsThePresentationRunningAndRewardsOnce) {
    OnlyDraw(1);
    lottery->LotteryBtn();
    // The second draw comes 2 s into the first slide. Two draws at 500 leave 1000 of the 2000
    // coins.
    RunFor(2);
    OnlyDraw(3);
    lottery->LotteryBtn();
    EXPECT_EQ(record().coins, 1000);
    // This is 5.9 s after the first draw but only 3.9 s after the second. A stop routine left over
    // from the first slide would have fired at about 4 s and ended the second one early.
    RunFor(3.9);  // the first slide would have stopped by now
    EXPECT_TRUE(strip->IsPresenting());
    EXPECT_FALSE(strip->isStopUpdatePos) << "the second slide still runs its full time";
    int rewards = 0;
    // Starting from the panel's present state, only a change from closed to open counts. The panel
    // is closed after each count so that a second opening would be seen as well.
    bool was = reward->activeSelf();
    for (int i = 0; i < 20 * 300; ++i) {
        Step();
        if (reward->activeSelf() && !was) {
            ++rewards;
            reward->SetActive(false);
        }
        was = reward->activeSelf();
    }
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(strip->LotteryRewardWeaponNameText->text, "摺扇");
    EXPECT_GE(strip->PictureX(3), -5.0f);
    EXPECT_LE(strip->PictureX(3), 70.0f);
}

TEST_F(LotteryScreen, APrizeTheCatalogueDoesNotKnowGoesStraightToTheReward) {
    // Sets up by hand what a draw would leave behind, a visible presentation and a prize name, and
    // then starts the strip directly with a name that has no entry. The count of -1 marks the
    // failed search.
    presentation->SetActive(true);
    LotteryAnimation::WeaponName = "不存在的武器";
    strip->SetMoveSpeed(LotteryAnimation::kSlideSeconds);
    EXPECT_FALSE(strip->IsPresenting());
    EXPECT_EQ(strip->count, -1);
    EXPECT_TRUE(reward->activeSelf());
    EXPECT_FALSE(presentation->activeSelf());
    EXPECT_EQ(strip->LotteryRewardWeaponNameText->text, "");
    // Longer than a full slide, so a late result notice would have shown by now.
    RunFor(6);
    EXPECT_FALSE(resultNotice->activeSelf());
}

TEST_F(LotteryScreen, TooFewCoinsShowTheNoticeForASecondAndDrawNothing) {
    // One coin short of the price. The whole record is compared afterwards, so neither coins nor
    // prizes may change.
    record().coins = 499;
    const game::PlayerData before = record();
    lottery->LotteryBtn();
    EXPECT_EQ(record(), before);
    EXPECT_TRUE(coinNotice->activeSelf());
    EXPECT_FALSE(presentation->activeSelf());
    RunFor(0.8);
    // The first notice would end at 1 s. This press at 0.8 s moves the end to 1.8 s, so the notice
    // is still up at 1.6 s and gone at 1.9 s.
    lottery->LotteryBtnMul();  // a second press starts the second over
    RunFor(0.8);
    EXPECT_TRUE(coinNotice->activeSelf());
    RunFor(0.3);
    EXPECT_FALSE(coinNotice->activeSelf());
    EXPECT_EQ(record(), before);
}

TEST_F(LotteryScreen, TheSlideSlowsFromTenSlotsASecondToFivePointTwo) {
    OnlyDraw(2);
    lottery->LotteryBtn();
    // 0.8 less every half second from 10 while that leaves more than 5.
    const std::pair<double, float> speeds[] = {{0, 9.2f},    {0.25, 9.2f}, {0.75, 8.4f},
                                               {1.75, 6.8f}, {2.25, 6.0f}, {3.9, 5.2f}};
    double at = 0;
    for (const auto& [time, speed] : speeds) {
        // RunFor takes a length of time, while the table holds times since the draw.
        RunFor(time - at);
        at = time;
        EXPECT_NEAR(strip->AniMoveSpeed, speed, 1e-4) << "at " << time << " s";
    }
}

TEST_F(LotteryScreen, SlotsLieEvenlyAndPicturesRoundTheLoop) {
    // With 5 pictures the slots lie 350 apart around the centre slot 2.
    const float slots[] = {-700, -350, 0, 350, 700};
    for (int j = 0; j < kEntries; ++j) EXPECT_FLOAT_EQ(strip->AniPosV3[std::size_t(j)].x, slots[j]);
    struct Case {
        float progress, x, after;
    };
    // The x of a progress p is (p - 2) * 350, so 0.5 gives -525. Up to 5 a picture runs on past
    // the last slot; from there 5 is taken off, so 5.25 becomes 0.25 and x is -612.5.
    const Case cases[] = {
        {0.5f, -525, 0.5f},
        {4.0f, 700, 4.0f},
        {4.5f, 875, 4.5f},        // past the last slot
        {5.25f, -612.5f, 0.25f},  // round to the first
    };
    for (const Case& c : cases) {
        strip->progress[0] = c.progress;
        // MovePosition also writes the wrapped progress back, which is why it is checked after the
        // call.
        EXPECT_FLOAT_EQ(strip->MovePosition(0).x, c.x) << c.progress;
        EXPECT_FLOAT_EQ(strip->progress[0], c.after);
    }
}

TEST(LotteryRewardLine, SaysWhatThePressGaveBesidesTheWeaponShown) {
    // One weapon is already named on the panel, so the line tells only the ammunition, or the
    // coins given in its place when the stock is full. Several prizes are listed by name, in order
    // and with repeats kept.
    EXPECT_EQ(Lottery::PrizeLine({"摺扇"}, 0), "附 3 發彈藥");
    EXPECT_EQ(Lottery::PrizeLine({"摺扇"}, 300), "彈藥已達上限，改為獲得 300 金幣");
    EXPECT_EQ(Lottery::PrizeLine({"炸彈", "炸彈", "雷射槍"}, 0), "本次獲得：炸彈、炸彈、雷射槍");
}

TEST(LotteryOddsPage, PercentsToOneDecimalPlace) {
    // Rounded to the nearest tenth: 2/3 is 66.67 and shows 66.7%, while 0.149 shows 0.1%.
    const std::pair<double, const char*> cases[] = {
        {0.12, "12.0%"},    {0.01, "1.0%"}, {1.0 / 3, "33.3%"},
        {2.0 / 3, "66.7%"}, {1, "100.0%"},  {0.00149, "0.1%"},
    };
    for (const auto& [chance, text] : cases)
        EXPECT_EQ(game::LotteryOddsPage::Percent(chance), text);
}

TEST_F(LotteryScreen, TheOddsPageListsTheDrawsOwnChancesAndCosts) {
    auto* page = Make("Odds")->AddComponent<game::LotteryOddsPage>();
    // The page is closed while its columns and button are set, so that opening it below is what
    // fills it.
    page->gameObject().SetActive(false);
    for (int c = 0; c < 2; ++c) {
        page->nameColumns.push_back(Make("Names")->AddComponent<Text>());
        page->chanceColumns.push_back(Make("Chances")->AddComponent<Text>());
    }
    // Three weapons remain to be listed, so two go into the first column and one into the second.
    page->rowsPerColumn = 2;
    page->costText = Make("Cost")->AddComponent<Text>();
    page->single = lottery;
    auto state = game::Item::Current();
    // The chances that count are 0.5, 0, 0.25 and 0.25, adding up to 1, so the percentages are the
    // probabilities themselves. Were the 9 of entry 0 included, there would be a fourth row.
    state->AllItemData[1].Probability = 0.5f;
    state->AllItemData[2].Probability = 0;  // cannot be drawn: not listed
    state->AllItemData[0].Probability = 9;  // the starting weapon never takes part
    page->gameObject().SetActive(true);     // fills itself as it opens
    EXPECT_EQ(page->nameColumns[0]->text, "雙管槍\n摺扇");
    EXPECT_EQ(page->chanceColumns[0]->text, "50.0%\n25.0%");
    EXPECT_EQ(page->nameColumns[1]->text, "隕石法杖");
    EXPECT_EQ(page->chanceColumns[1]->text, "25.0%");
    EXPECT_EQ(page->costText->text, "單抽：每次 500 金幣");
    // The page has only the single button, so its text is the first half of this line; with both
    // buttons given, the cost of five draws follows.
    EXPECT_EQ(game::LotteryOddsPage::Costs(lottery, lottery),
              "單抽：每次 500 金幣　　5 連抽：500 金幣抽 5 次");
}

}  // namespace
}  // namespace arena::test
