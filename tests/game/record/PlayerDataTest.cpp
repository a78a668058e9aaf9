/*
 * Checks the player's record as a plain value: coins, best run, kills, and the two dictionaries of
 * bought items and ammunition. Purchases go through one pattern, in which the price is checked
 * first and the count then added to the entry under the item's name. The tests fix the odd edges
 * of that pattern, such as the start value of a new entry, counts below zero and sums at the
 * integer limits. The last test reads and writes the record as JSON by field name.
 */
#include "game/record/PlayerData.h"

#include "game/record/RecordDictionaryField.h"
#include "support/NoReferences.h"

#include <gtest/gtest.h>

#include <limits>

namespace arena::game {
namespace {

// Only the name is set, since the dictionaries use it as their key and the price is passed
// separately.
const ItemData kHandgun{"手槍"};

TEST(PlayerData, DefaultRecordIsTheFreshStart) {
    const PlayerData data;
    EXPECT_EQ(data.GetId(), "000000");
    EXPECT_EQ(data.GetCoins(), 2000);
    EXPECT_EQ(data.EquipmentId(), "ie00");
    EXPECT_EQ(data.GetScore(), 0);
    EXPECT_EQ(data.GetBestK(), 0);
    EXPECT_EQ(data.GetTotalK(), 0);
    EXPECT_EQ(data.GetPurchaseRecord().Count(), 0u);
    EXPECT_EQ(data.GetProjectileRecord().Count(), 0u);
    EXPECT_EQ(data.ToString(), "ID:000000 Coins:2000");
}

TEST(PlayerData, FullConstructorSetsTheSixFieldsAndEmptyDictionaries) {
    const PlayerData data("abc", -5, "手槍", 61.5f, 3, 40);
    EXPECT_EQ(data.ToString(), "ID:abc Coins:-5");
    EXPECT_EQ(data.GetScore(), 61.5f);
    EXPECT_EQ(data.GetBestK(), 3);
    EXPECT_EQ(data.GetTotalK(), 40);
    // Stronger than a count of 0: the dictionary has not even set up its hash table yet.
    EXPECT_EQ(data.GetPurchaseRecord().HashSize(), 0);
}

TEST(PlayerData, NegativeCoinArgumentsChangeNothing) {
    PlayerData data;
    data.AddCoins(-50);
    data.ReduceCoins(-50);
    EXPECT_EQ(data.coins, 2000);
    data.ReduceCoins(2500);
    EXPECT_EQ(data.coins, -500);  // no floor at 0
    data.AddCoins(600);
    EXPECT_EQ(data.coins, 100);
    // Having exactly the price is enough, one coin more is not.
    EXPECT_TRUE(data.HasEnoughCoins(100));
    EXPECT_FALSE(data.HasEnoughCoins(101));
}

TEST(PlayerData, CoinSumsSaturateInsteadOfWrapping) {
    PlayerData data;
    // Added to the starting 2000 this would overflow, so the sum stops at the largest value.
    // Below, the smallest value plus 1, less 10, stops at the smallest in the same way.
    data.AddCoins(std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(data.coins, std::numeric_limits<std::int32_t>::max());
    data.coins = std::numeric_limits<std::int32_t>::min() + 1;
    data.ReduceCoins(10);
    EXPECT_EQ(data.coins, std::numeric_limits<std::int32_t>::min());
}

TEST(PlayerData, ChangeScoreNeedsAStrictlyLongerRun) {
    PlayerData data;
    data.ChangeScore(120, 7);
    // The run is as long as the best one, so its 9 kills are ignored. A run of 121 then replaces
    // both values although it has only 3 kills: bestKill belongs to the longest run and is not a
    // maximum.
    data.ChangeScore(120, 9);
    EXPECT_EQ(data.bestscore, 120);
    EXPECT_EQ(data.bestKill, 7);
    data.ChangeScore(121, 3);
    EXPECT_EQ(data.bestscore, 121);
    EXPECT_EQ(data.bestKill, 3);
    data.AddKill(3);
    data.AddKill(4.5f);
    EXPECT_EQ(data.TotalKill, 7.5f);
}

TEST(PlayerData, PurchaseEntryStartsAtOneWhateverTheNumber) {
    PlayerData data;
    // The first purchase creates the entry with 1 and ignores the 5. The second finds the entry
    // and adds, giving 1 + 5 = 6.
    EXPECT_TRUE(data.AddPurchaseRecord(kHandgun, 0, 5));
    EXPECT_EQ(data.purchaseRecord.TryGetValue("手槍"), 1);
    EXPECT_TRUE(data.AddPurchaseRecord(kHandgun, 0, 5));
    EXPECT_EQ(data.purchaseRecord.TryGetValue("手槍"), 6);
}

TEST(PlayerData, ProjectileEntryStartsAtZeroWhateverTheNumber) {
    PlayerData data;
    // Here a new entry starts at 0, so the first 100 are not counted and only the second call adds
    // them.
    EXPECT_TRUE(data.AddProjectileRecord(kHandgun, 0, 100));
    EXPECT_EQ(data.projectileRecord.TryGetValue("手槍"), 0);
    EXPECT_TRUE(data.AddProjectileRecord(kHandgun, 0, 100));
    EXPECT_EQ(data.projectileRecord.TryGetValue("手槍"), 100);
    EXPECT_FALSE(data.purchaseRecord.ContainsKey("手槍"));
}

TEST(PlayerData, TooDearAPurchaseChangesNothing) {
    PlayerData data("000000", 200, "ie00", 0, 0, 0);
    EXPECT_FALSE(data.AddPurchaseRecord(kHandgun, 300, 1));
    EXPECT_FALSE(data.AddProjectileRecord(kHandgun, 300, 1));
    EXPECT_EQ(data.coins, 200);
    EXPECT_EQ(data.purchaseRecord.Count(), 0u);
    // Version 0 shows that the dictionary was never written to, not even with an entry that was
    // taken out again.
    EXPECT_EQ(data.purchaseRecord.Version(), 0);
    EXPECT_TRUE(data.AddPurchaseRecord(kHandgun, 200, 1));
    EXPECT_EQ(data.coins, 0);
}

TEST(PlayerData, TakingTheLastCopyKeepsTheKeyAndMayGoNegative) {
    PlayerData data;
    data.AddPurchaseRecord(kHandgun, 0, 1);
    // A negative number takes copies away: 1 - 1 leaves 0 under the same key, and the next call
    // goes on to -1.
    EXPECT_TRUE(data.AddPurchaseRecord(kHandgun, 0, -1));
    EXPECT_EQ(data.purchaseRecord.TryGetValue("手槍"), 0);
    data.AddPurchaseRecord(kHandgun, 0, -1);
    EXPECT_EQ(data.purchaseRecord.TryGetValue("手槍"), -1);
}

TEST(PlayerData, CountSumsSaturate) {
    PlayerData data;
    // This call only creates the entry at 0, so that the next one can bring it to the largest
    // value and the last one can push against the limit.
    data.AddProjectileRecord(kHandgun, 0, 0);
    data.AddProjectileRecord(kHandgun, 0, std::numeric_limits<std::int32_t>::max());
    data.AddProjectileRecord(kHandgun, 0, 10);
    EXPECT_EQ(data.projectileRecord.TryGetValue("手槍"), std::numeric_limits<std::int32_t>::max());
}

TEST(PlayerData, DictionariesAreLiveAndKeepInsertionOrder) {
    PlayerData data;
    // Writes through the getter, which hands out the record's own dictionary. The later purchase
    // of "b" finds this entry, raises it to 2 and leaves it in first place.
    data.GetPurchaseRecord().Set("b", 1);
    data.AddPurchaseRecord(ItemData{"a"}, 0, 1);
    data.AddPurchaseRecord(ItemData{"b"}, 0, 1);
    using P = RecordDictionary::Pair;
    EXPECT_EQ(data.purchaseRecord.Pairs(), (std::vector<P>{{"b", 2}, {"a", 1}}));
}

TEST(PlayerData, IsAValueRecordWhoseFieldsReadAndWriteByName) {
    PlayerData data;
    data.AddPurchaseRecord(kHandgun, 0, 1);
    const Json written = OpsOf<PlayerData>().write(&data);
    EXPECT_EQ(written["coins"], 2000);
    EXPECT_EQ(written["purchaseRecord"], Json({{"手槍", 1}}));
    // Six plain fields and two dictionaries make 8, so a field added to or dropped from the
    // written form shows up here.
    EXPECT_EQ(written.size(), 8u) << written;

    test::NoReferences ctx;
    PlayerData read;
    OpsOf<PlayerData>().read(&read, {{"coins", 5}, {"projectileRecord", {{"手槍", 120}}}}, ctx);
    EXPECT_EQ(read.GetCoins(), 5);
    EXPECT_EQ(read.GetProjectileRecord().TryGetValue("手槍"), 120);
    EXPECT_EQ(read.EquipmentId(), "ie00") << "fields not named keep their values";
    // One value has a word where a count belongs, the other a number in place of the whole
    // dictionary. Both must throw.
    for (const Json& bad :
         {Json{{"purchaseRecord", {{"手槍", "one"}}}}, Json{{"purchaseRecord", 3}}})
        EXPECT_THROW(OpsOf<PlayerData>().read(&read, bad, ctx), FieldError) << bad;
}

}  // namespace
}  // namespace arena::game
