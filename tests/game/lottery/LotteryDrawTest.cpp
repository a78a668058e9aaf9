/*
 * Checks the weapon lottery from the bare pick up to the draws that charge a player's record. A
 * pick turns a number r into a catalogue index by running totals of the weights, and entry 0, the
 * starting weapon, never takes part. The draw tests use a catalogue with one possible prize, so
 * coins, copies and stock can be foretold exactly while the random pick stays in use. The last
 * tests draw a million times from the real catalogue and compare the counts with the listed odds
 * by a chi-square test, whose tail function is itself checked against table values.
 */
#include "game/lottery/LotteryDraw.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "support/WorldTestContext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace arena::game {
namespace {

using test::LogCapture;

ItemData Weighted(const char* name, float probability) {
    ItemData item;
    item.Name = name;
    item.Probability = probability;
    return item;
}

// Turns bare weights into a catalogue. Position 0 is the handgun, the starting weapon, and there
// are names for at most six weights.
std::vector<ItemData> Weights(std::vector<float> weights) {
    static const char* names[] = {"手槍", "甲", "乙", "丙", "丁", "戊"};
    std::vector<ItemData> items;
    for (std::size_t k = 0; k < weights.size(); ++k)
        items.push_back(Weighted(names[k], weights[k]));
    return items;
}

// With weights 0.5, 0.3 and 0.2 the running totals are 0.5, 0.8 and 1, and the first total
// strictly above r wins, so 0.9 gives entry 3. Weights 2 and 2 total 4: r = 0.5 reaches 2, which
// is not below 2, so entry 2 is picked. A result of -1 means nothing was picked.
TEST(LotteryPick, FirstEntryWhoseRunningTotalPassesR) {
    struct Case {
        std::vector<float> weights;
        float r;
        int picked;
    };
    const Case cases[] = {
        {{0, 0.5f, 0.3f, 0.2f}, 0.5f, 2},  // 0.5 is not below 0.5
        {{0, 0.5f, 0.3f, 0.2f}, 0.9f, 3},
        {{0, 0.5f, 0.3f, 0.2f}, 0.49f, 1},
        {{0, 0.5f, 0.3f, 0.2f}, 0.0f, 1},
        {{0, 0.5f, 0.3f, 0.2f}, 0.99999f, 3},
        {{100, 0.5f, 0.5f}, 0.0f, 1},   // the starting weapon never takes part
        {{0, 0.5f, 0, 0.5f}, 0.5f, 3},  // a weight of 0 is never picked
        {{0, 2, 2}, 0.5f, 2},           // weights are shares of their total
        {{0, 2, 2}, 0.49f, 1},
        {{0, 0.5f, 0.3f, 0.2f}, 1.0f, -1},  // r = 1 picks nothing: the draw tries again
        {{1, 0, 0}, 0.3f, -1},              // no weights: nothing, and no endless loop
        {{1}, 0.3f, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "weights " << testing::PrintToString(c.weights) << ", r " << c.r);
        EXPECT_EQ(LotteryDraw::Pick(Weights(c.weights), c.r), c.picked);
    }
}

// The 5 of the starting weapon is left out, so the rest total 1. Lines remain for entries 1, 3 and
// 4, which is why the second line is entry 3 with a chance of 0.5.
TEST(LotteryOdds, ChancesAreWeightsOverTheirTotalWithoutTheStartingWeapon) {
    const auto odds = LotteryDraw::Odds(Weights({5, 0.25f, 0, 0.5f, 0.25f}));
    ASSERT_EQ(odds.size(), 3u) << "no line for the starting weapon nor for a weight of 0";
    EXPECT_EQ(odds[0].index, 1);
    EXPECT_EQ(odds[1].name, "丙");
    EXPECT_NEAR(odds[1].chance, 0.5, 1e-9);
    EXPECT_NEAR(odds[2].chance, 0.25, 1e-9);
    EXPECT_TRUE(LotteryDraw::Odds(Weights({1, 0, 0})).empty());
}

/// A record and a catalogue of the handgun and one weapon that every draw gives.
struct Lottery : test::WorldTestContext {
    PlayerData record{"000000", 0, "ie00", 0, 0, 0};
    CatalogueState catalogue;
    // The draw works on the fixture's own record and catalogue, so tests change them between
    // draws. It is declared last because members are built in order and it needs both.
    LotteryDraw draw{record, catalogue};

    void Catalogue(std::vector<float> weights) {
        catalogue.AllItemData = Weights(std::move(weights));
        for (const ItemData& d : catalogue.AllItemData) catalogue.ItemState.Add(d.Name, 0);
    }
    void SetUp() override {
        // The one weight above 0 belongs to entry 1, so each draw gives that weapon whatever the
        // random number.
        Catalogue({0, 1});
        record.purchaseRecord.Set("手槍", 1);
    }
    std::int32_t Copies(const char* name) const {
        return record.purchaseRecord.TryGetValue(name).value_or(0);
    }
    // A missing entry reads as -1, because 0 is a real stock: a first copy is recorded with a
    // stock of 0.
    std::int32_t Stock(const char* name) const {
        return record.projectileRecord.TryGetValue(name).value_or(-1);
    }
};

// A further copy adds 3 to the stock, 10 to 13. From 47 that reaches exactly 50 and pays nothing;
// 49 would become 52, so the stock stops at 50 and 300 coins are paid back: 1000 - 1000 + 300 =
// 300.
TEST_F(Lottery, SingleDrawPaysThroughTheRecordAndCapsTheStock) {
    struct Case {
        const char* what;
        std::int32_t coins, price;
        std::optional<std::int32_t> copies, stock;  // of the prize before the draw
        DrawResult result;
        std::int32_t coinsAfter, copiesAfter, stockAfter;
    };
    const Case cases[] = {
        {"first copy", 1000, 1000, {}, {}, DrawResult::Drawn, 0, 1, 0},
        {"another copy", 1500, 1000, 1, 10, DrawResult::Drawn, 500, 2, 13},
        {"stock 47 reaches 50", 1000, 1000, 1, 47, DrawResult::Drawn, 0, 2, 50},
        {"stock 49 capped", 1000, 1000, 1, 49, DrawResult::Drawn, 300, 2, 50},
        {"stock 50 capped", 1000, 1000, 1, 50, DrawResult::Drawn, 300, 2, 50},
        {"one coin short", 999, 1000, {}, {}, DrawResult::CoinsShort, 999, 0, -1},
        {"negative price", 999, -5, {}, {}, DrawResult::CoinsShort, 999, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        record.coins = c.coins;
        // The same draw object serves all rows, so the prize's traces are removed first and then
        // set as the row asks; an empty optional leaves no entry at all.
        record.purchaseRecord.Remove("甲");
        record.projectileRecord.Remove("甲");
        if (c.copies) record.purchaseRecord.Set("甲", *c.copies);
        if (c.stock) record.projectileRecord.Set("甲", *c.stock);
        catalogue.ItemState.Set("甲", c.copies.value_or(0));
        LogCapture log;
        EXPECT_EQ(draw.Single(c.price), c.result);
        EXPECT_EQ(record.coins, c.coinsAfter);
        EXPECT_EQ(Copies("甲"), c.copiesAfter);
        EXPECT_EQ(Stock("甲"), c.stockAfter);
        EXPECT_EQ(catalogue.ItemState.TryGetValue("甲"), c.copiesAfter)
            << "the screen shows what the record owns";
        // More coins left than the price explains means that excess was paid. The result has to be
        // tested too: a refused draw keeps all its coins, and 999 is also more than 999 - 1000.
        const bool paidOut = c.coinsAfter > c.coins - c.price && c.result == DrawResult::Drawn;
        EXPECT_EQ(log.Contains("改為獲取金錢"), paidOut);
        // The refused rows follow one that paid out, so this also shows that the amount does not
        // linger from the draw before.
        EXPECT_EQ(draw.coinsForExcess(), paidOut ? LotteryDraw::kCoinsForExcess : 0);
        EXPECT_EQ(log.Contains("金錢不夠"), c.result == DrawResult::CoinsShort);
    }
}

// The price covers the whole set, not each draw. Five copies leave a stock of 12, as the first
// counts 0 and the other four 3 each; twenty give 19 x 3 = 57, beyond the single draw's limit of
// 50.
TEST_F(Lottery, MultipleDrawPaysOnceAndNeverDrivesCoinsNegative) {
    struct Case {
        std::int32_t coins, price, count;
        DrawResult result;
        std::int32_t coinsAfter, copiesAfter, stockAfter;
    };
    const Case cases[] = {
        {5000, 4000, 5, DrawResult::Drawn, 1000, 5, 12},
        {4000, 4000, 5, DrawResult::Drawn, 0, 5, 12},
        {20, 0, 20, DrawResult::Drawn, 20, 20, 57},  // no cap in the multiple draw
        {3999, 4000, 5, DrawResult::CoinsShort, 3999, 0, -1},
        {5000, 4000, 0, DrawResult::NoDraws, 5000, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.coins << " coins, price " << c.price << " x" << c.count);
        record.coins = c.coins;
        record.purchaseRecord.Remove("甲");
        record.projectileRecord.Remove("甲");
        catalogue.ItemState.Set("甲", 0);
        EXPECT_EQ(draw.Multiple(c.price, c.count), c.result);
        EXPECT_EQ(record.coins, c.coinsAfter);
        EXPECT_EQ(Copies("甲"), c.copiesAfter);
        EXPECT_EQ(Stock("甲"), c.stockAfter);
        EXPECT_EQ(catalogue.ItemState.TryGetValue("甲"), c.copiesAfter);
        // A refused draw must leave the list of prizes empty, also when the row before it had
        // filled it.
        EXPECT_EQ(draw.prizes().size(), c.result == DrawResult::Drawn ? std::size_t(c.count) : 0u);
    }
}

TEST_F(Lottery, WeightsOfZeroRefuseEveryDrawWithoutPayment) {
    Catalogue({1, 0, 0});
    record.coins = 5000;
    // A copy of the whole record, so any change made by a refused draw shows up, not just one in
    // the coins.
    const PlayerData before = record;
    EXPECT_EQ(draw.Single(1000), DrawResult::NoWeights);
    EXPECT_EQ(draw.Multiple(1000, 5), DrawResult::NoWeights);
    EXPECT_EQ(draw.PickRandom(), -1);
    EXPECT_EQ(record, before);
    EXPECT_EQ(catalogue.ItemState.TryGetValue("甲"), 0);
}

/// The upper tail of the chi-square distribution with `df` degrees of freedom at `x`.
double ChiSquareTail(double x, int df) {
    // Q(a, x / 2) by the continued fraction, which converges for x / 2 above a + 1.
    const double a = df / 2.0, z = x / 2.0;
    if (z < a + 1) {  // P by the series, Q = 1 - P
        double term = 1 / a, sum = term;
        // The inner assignment runs first: the term is multiplied up to its next value and then
        // added to the sum.
        for (int n = 1; n < 1000; ++n) sum += term *= z / (a + n);
        return 1 - sum * std::exp(-z + a * std::log(z) - std::lgamma(a));
    }
    // The fraction is evaluated forwards, with h as the running product. The huge c stands in for
    // infinity, so that an / c vanishes in the first round.
    double b = z + 1 - a, c = 1e300, d = 1 / b, h = d;
    for (int i = 1; i < 1000; ++i) {
        const double an = -i * (i - a);
        b += 2;
        d = 1 / (an * d + b);
        c = b + an / c;
        h *= d * c;
    }
    // The factor is e^-z z^a / Gamma(a), worked out through logarithms so that neither the power
    // nor the gamma function overflows.
    return std::exp(-z + a * std::log(z) - std::lgamma(a)) * h;
}

TEST(LotteryOdds, AMillionDrawsMatchThePublishedOdds) {
    World world;
    // A fixed seed makes the million draws the same in each run, so the verdict does not change by
    // chance.
    Random::InitState(20261225);
    PlayerData record{"000000", 0, "ie00", 0, 0, 0};
    CatalogueState catalogue;
    catalogue.AllItemData = Item::ReadCatalogueFile("weapons", true);
    LotteryDraw draw(record, catalogue);
    const auto odds = LotteryDraw::Odds(catalogue.AllItemData);
    // At least two lines are needed, since the degrees of freedom are the number of lines less
    // one.
    ASSERT_GE(odds.size(), 2u);
    constexpr int kDraws = 1'000'000;
    std::map<int, int> seen;
    for (int i = 0; i < kDraws; ++i) ++seen[draw.PickRandom()];
    double chi2 = 0;
    for (const LotteryChance& line : odds) {
        const double expected = line.chance * kDraws;
        // An entry that was never drawn reads as 0 here and adds its full expected count to the
        // sum.
        const double d = seen[line.index] - expected;
        chi2 += d * d / expected;
        // Each listed entry is struck off, so what is left at the end was drawn without being
        // listed; a failed pick of -1 would be left over as well.
        seen.erase(line.index);
    }
    EXPECT_TRUE(seen.empty()) << "drew a weapon the odds page does not list";
    const double p = ChiSquareTail(chi2, int(odds.size()) - 1);
    // Fails only if counts this far from the odds would come up in at most one of a thousand fair
    // runs.
    EXPECT_GT(p, 0.001) << "chi-square " << chi2;
}

TEST(LotteryOdds, TheChiSquareTailIsRight) {
    // Table values: the 0.1 % critical points for 1, 18 and 30 degrees of freedom.
    EXPECT_NEAR(ChiSquareTail(10.828, 1), 0.001, 1e-5);
    // Half of 42.312 is 21.156, above a + 1 = 10, so this value goes through the continued
    // fraction.
    EXPECT_NEAR(ChiSquareTail(42.312, 18), 0.001, 1e-5);
    EXPECT_NEAR(ChiSquareTail(59.703, 30), 0.001, 1e-5);
    // Near the median, z = 8.669 lies below a + 1 = 10, so this value takes the series branch,
    // which the other three do not reach.
    EXPECT_NEAR(ChiSquareTail(17.338, 18), 0.5, 1e-3);
}

}  // namespace
}  // namespace arena::game
