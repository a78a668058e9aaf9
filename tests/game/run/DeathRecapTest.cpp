// The death recap: the run's tally of what hit the player, ranked over the last 10 s of the run
// clock, and the panel on the revival offer that shows it in the player's words.

#include "game/run/DeathRecap.h"
#include "game/run/RunTally.h"
#include "game/run/SourceNames.h"
#include "support/RunTestContext.h"

namespace arena::test {
namespace {

using game::DamageSource;
using game::RunTally;
using Kind = DamageSource::Kind;

// Drives the tally and its panel from three sides. Scripted hit lists go straight into the ranking
// function with no world around it, and source labels are checked as plain string results. The
// remaining tests build a level, hurt the player through its health component, and read back what
// the recap wrote into its texts. In those, the recap's texts are wired before it is awakened, and
// a frame runs before the tally is fetched.
DamageSource Shot(const char* dealer, const char* weapon) {
    return {Kind::Figure, dealer, weapon};
}

const DamageSource kShooter = Shot("Enemy_Shooter", "EnemyBullet");
const DamageSource kRusher = Shot("Enemy_Rusher", "ClawSwipe");
// The two golem sources share a dealer and differ in weapon, which is what lets the ranking cases
// show that the key is made of both parts.
const DamageSource kGolemRocket = Shot("Boss_Golem", "BossRocket");
const DamageSource kGolemBlast = Shot("Boss_Golem", "EnemyBlast");
const DamageSource kPoison = DamageSource::Of(Kind::Poison);

struct RankingCase {
    const char* name;
    // Entries are run-clock second, source and damage. They need not be in time order: the tie
    // case lists second 17 after second 19.
    std::vector<RunTally::Hit> hits;
    double now;
    std::vector<std::pair<std::string, int>> expected;  ///< key, damage, in order
};

class RecapRanking : public ::testing::TestWithParam<RankingCase> {};

// In the first case the shooter's three single points add up to 3, ahead of the rusher's one hit
// for 2 and the poison's 1. Comparing whole vectors checks the order and the absence of extra rows
// along with the sums.
TEST_P(RecapRanking, SumsTheWindowBySourceBiggestFirst) {
    const RankingCase& c = GetParam();
    std::vector<std::pair<std::string, int>> ranked;
    // Both ends of the window belong to it. With now at 25 it runs from 15 to 25, so hits at 15
    // and 25 count while those at 14.99 and 25.5 do not.
    for (const RunTally::Share& s : game::RankSources(c.hits, c.now - 10, c.now))
        ranked.emplace_back(s.source.Key(), s.damage);
    EXPECT_EQ(ranked, c.expected);
}

// In the tie case three sources have 2 points, and their latest hits decide: rusher at 24, shooter
// at 19, poison at 18. The rusher's 2 is made of hits at 17 and 24, so its last hit counts, not
// its first. A source whose damage sums to 0 gets no row at all.
INSTANTIATE_TEST_SUITE_P(
    ScriptedHits, RecapRanking,
    ::testing::Values(
        RankingCase{"SumsEachSourceAndRanksByDamage",
                    {{20, kShooter, 1}, {21, kRusher, 2}, {22, kShooter, 1}, {23, kShooter, 1},
                     {24, kPoison, 1}},
                    25,
                    {{"Enemy_Shooter/EnemyBullet", 3}, {"Enemy_Rusher/ClawSwipe", 2}, {"poison", 1}}},
        RankingCase{"AHitExactlyTenSecondsBackCountsOneJustBeforeDoesNot",
                    {{14.99, kRusher, 5}, {15, kShooter, 1}, {25, kPoison, 1}},
                    25,
                    {{"poison", 1}, {"Enemy_Shooter/EnemyBullet", 1}}},
        RankingCase{"HitsAfterNowAreNotYetInTheWindow",
                    {{20, kShooter, 1}, {25.5, kRusher, 4}},
                    25,
                    {{"Enemy_Shooter/EnemyBullet", 1}}},
        RankingCase{"EqualDamagePutsTheSourceThatHitLastFirst",
                    {{18, kPoison, 2}, {19, kShooter, 2}, {17, kRusher, 1}, {24, kRusher, 1}},
                    25,
                    {{"Enemy_Rusher/ClawSwipe", 2}, {"Enemy_Shooter/EnemyBullet", 2}, {"poison", 2}}},
        RankingCase{"OneFigureWithTwoWeaponsIsTwoSources",
                    {{20, kGolemRocket, 1}, {20, kGolemBlast, 3}},
                    25,
                    {{"Boss_Golem/EnemyBlast", 3}, {"Boss_Golem/BossRocket", 1}}},
        RankingCase{"HitsTheShieldTookLeaveNoRow",
                    {{20, kShooter, 0}, {21, kShooter, 0}, {22, kPoison, 1}},
                    25,
                    {{"poison", 1}}},
        RankingCase{"NothingInTheWindowIsAnEmptyRecap", {{3, kShooter, 4}}, 25, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Known dealer and weapon names are translated one by one and joined by a dot; unknown ones pass
// through unchanged, so a new enemy still gets a readable row. A default-constructed source has a
// label of its own.
TEST(SourceNames, ReadInTheGamesWordsAndFallBackToTheTemplate) {
    EXPECT_EQ(game::SourceLabel(kRusher), "突擊兵 · 爪擊");
    EXPECT_EQ(game::SourceLabel(Shot("Boss_Kraken", "PoisonSpit")), "海怪 · 毒液");
    EXPECT_EQ(game::SourceLabel(Shot("Enemy_New", "NewShot")), "Enemy_New · NewShot");
    EXPECT_EQ(game::SourceLabel(kPoison), "毒池");
    EXPECT_EQ(game::SourceLabel(DamageSource::Of(Kind::Ocean)), "海水");
    EXPECT_EQ(game::SourceLabel(DamageSource::Of(Kind::Fall)), "墜落");
    EXPECT_EQ(game::SourceLabel(DamageSource{}), "其他");
    // The clone suffix is stripped repeatedly, since a copy of a copy carries it twice.
    EXPECT_EQ(game::TemplateName("Enemy_Bear(Clone)(Clone)"), "Enemy_Bear");
}

/// The level of the run tests with a recap of two rows on the revival panel.
class RecapInTheRun : public RunTestContext {
protected:
    // The recap is staged under the revival panel and gets its texts before Awaken, so its first
    // hooks already find two rows and the empty line. A failed assertion here keeps the test body
    // from running.
    void SetUp() override {
        BuildLevel();
        GameObject* panel = gui->RevivalScreen.Get();
        recap = world->CreateStaged("Recap", &panel->transform())->AddComponent<game::DeathRecap>();
        // The two lists run in parallel: entry i of each belongs to the same row, and Rows() pairs
        // them by that index.
        for (int i = 0; i < 2; ++i) {
            recap->sourceTexts.emplace_back(Row("Source")->AddComponent<Text>());
            recap->damageTexts.emplace_back(Row("Damage")->AddComponent<Text>());
        }
        recap->emptyText = Row("Empty")->AddComponent<Text>();
        world->Awaken(recap->gameObject(), &panel->transform());
        Step();
        tally = RunTally::Instance.Get();
        ASSERT_NE(tally, nullptr);
    }
    GameObject* Row(const char* name) {
        return world->CreateStaged(name, &recap->transform());
    }
    // Reads a row as shown when its source text's own object is active. The state of the panel
    // above it does not matter, so the tests check the panel separately.
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (std::size_t i = 0; i < recap->sourceTexts.size(); ++i)
            if (recap->sourceTexts[i]->gameObject().activeSelf())
                rows.push_back(recap->sourceTexts[i]->text + " " + recap->damageTexts[i]->text);
        return rows;
    }
    game::DeathRecap* recap = nullptr;
    RunTally* tally = nullptr;
};

// Hits fall at 0, 5, 9, 9 and 10.5 s and add up to 3 + 1 + 1 + 1 + 2 = 8, the player's full
// health. At death the window starts at 0.5 s, which drops the first claw hit and leaves rusher 2,
// shooter 2 and poison 1.
TEST_F(RecapInTheRun, TheRevivalOfferShowsTheLastTenSecondsBiggestFirst) {
    playerHealth()->OnDamageFrom(3, kRusher);  // 10.5 s before the death: not shown
    RunFor(5);
    playerHealth()->OnDamageFrom(1, kShooter);
    RunFor(4);
    playerHealth()->OnDamageFrom(1, kPoison);
    playerHealth()->OnDamageFrom(1, kShooter);
    RunFor(1.5);
    EXPECT_FALSE(recap->gameObject().activeInHierarchy());
    playerHealth()->OnDamageFrom(2, kRusher);  // 8 points: the death
    Step();
    ASSERT_TRUE(gui->RevivalScreen->activeSelf());
    // Two rows on this panel: the poison's point does not fit; the rusher hit last.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"突擊兵 · 爪擊 2", "射手 · 子彈 2"}));
    EXPECT_FALSE(recap->emptyText->gameObject().activeSelf());
    // The window limits what is shown, not what is kept: the hit from before it is still in the
    // tally, so the rusher's total for the run is 3 + 2 = 5.
    ASSERT_EQ(tally->hits().size(), 5u);
    EXPECT_EQ(tally->Totals().front().source, kRusher);
    EXPECT_EQ(tally->Totals().front().damage, 5);
}

// The unnamed 3 points leave 5 of 8 health, and the fall is booked with those 5. The hit without a
// source appears under the label of a default DamageSource.
TEST_F(RecapInTheRun, AFallCountsWhatHealthWasLeftAndAnUnnamedHitStillCounts) {
    playerHealth()->OnDamage(3);
    playerHealth()->KillFrom(DamageSource::Of(Kind::Fall));
    Step();
    ASSERT_TRUE(gui->RevivalScreen->activeSelf());
    EXPECT_EQ(Rows(), (std::vector<std::string>{"墜落 5", "其他 3"}));
}

TEST_F(RecapInTheRun, ARevivedFigureIsFollowedAndTheFirstNoLonger) {
    game::CharacterHealth* first = playerHealth();
    first->OnDamageFrom(8, kShooter);
    Step();
    revival->Continue();
    Step();
    ASSERT_NE(playerHealth(), first);
    // Longer than the 10 s window, so the shot that killed the first figure has dropped out and
    // cannot be mistaken for a hit recorded afterwards.
    RunFor(11);
    playerHealth()->OnDamageFrom(1, kPoison);
    // Brought back to life first, so that the next hit lands on a living figure and its absence
    // from the tally is down to the tally no longer following it.
    first->OnResurrection();
    first->OnDamageFrom(1, kRusher);  // the old figure is no longer the player
    const auto recent = tally->Recent(RunTally::RunClock());
    ASSERT_EQ(recent.size(), 1u);
    EXPECT_EQ(recent.front().source, kPoison);
}

// The hit is 10.5 s old when the panel opens, just outside the window. The rows are read with no
// frame in between, so the recap has to refresh as it becomes active; the later hit is given one
// frame to appear.
TEST_F(RecapInTheRun, NothingInTheLastTenSecondsShowsTheEmptyLine) {
    playerHealth()->OnDamageFrom(2, kShooter);
    RunFor(10.5);
    gui->RevivalScreen->SetActive(true);  // as a panel shown at the end of a run would be
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(recap->emptyText->gameObject().activeSelf());
    playerHealth()->OnDamageFrom(1, kPoison);  // a hit while it shows comes in at once
    Step();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"毒池 1"}));
    EXPECT_FALSE(recap->emptyText->gameObject().activeSelf());
}

}  // namespace
}  // namespace arena::test
