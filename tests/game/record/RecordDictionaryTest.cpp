/*
 * Pins down the details of RecordDictionary that a saved record carries besides its entries: the
 * bucket count, the change counter and the slot order. Growth follows the prime sizes of
 * HashHelpers, removed slots are reused, and FromSerialized restores all three from stored values.
 * A change in any of them would alter the bytes written for the same entries.
 */
#include "game/record/RecordDictionary.h"

#include "game/record/HashHelpers.h"

#include <gtest/gtest.h>

#include <string>

namespace arena::game {
namespace {

using Pairs = std::vector<RecordDictionary::Pair>;

TEST(HashHelpers, FollowsTheRuntimeSizeTable) {
    EXPECT_EQ(HashHelpers::GetPrime(0), 3);
    EXPECT_EQ(HashHelpers::GetPrime(4), 7);
    EXPECT_EQ(HashHelpers::GetPrime(12), 17);  // 13 is prime but not in the table
    EXPECT_EQ(HashHelpers::GetPrime(7199369), 7199369);
    EXPECT_EQ(HashHelpers::GetPrime(7199370), 7199371);  // computed past the table
    EXPECT_EQ(HashHelpers::ExpandPrime(3), 7);
    // Twice 0x40000000 is 0x80000000, which no longer fits an int, so the size stops at the limit.
    EXPECT_EQ(HashHelpers::ExpandPrime(0x40000000), HashHelpers::kMaxPrimeArrayLength);
    EXPECT_FALSE(HashHelpers::IsPrime(1));
    EXPECT_TRUE(HashHelpers::IsPrime(2));
    EXPECT_FALSE(HashHelpers::IsPrime(9));
}

TEST(RecordDictionary, HashSizeGrowsAsDotNetWhenEntriesAreAddedOneByOne) {
    RecordDictionary d;
    EXPECT_EQ(d.HashSize(), 0);
    // Count at which each size is first seen: 3 from the first entry, then doubled to a prime.
    const std::vector<std::pair<int, int>> steps = {{1, 3},   {4, 7},    {8, 17},    {18, 37},
                                                    {38, 89}, {90, 197}, {198, 431}, {432, 919}};
    int added = 0;
    for (auto [count, size] : steps) {
        // The counter carries over between steps, so a single dictionary grows through all the
        // sizes.
        for (; added < count; ++added) d.Set("k" + std::to_string(added), added);
        EXPECT_EQ(d.HashSize(), size) << "after " << count << " entries";
    }
}

TEST(RecordDictionary, VersionCountsEveryChange) {
    RecordDictionary d;
    d.Set("a", 1);
    // Storing the same value again still counts as a change. The refused Add and Remove below do
    // not, which leaves the version at 2.
    d.Set("a", 1);
    EXPECT_FALSE(d.Add("a", 5));
    EXPECT_FALSE(d.Remove("zz"));
    EXPECT_EQ(d.Version(), 2);
    EXPECT_TRUE(d.Remove("a"));
    d.Clear();  // nothing left in use, but slots exist: still a change
    EXPECT_EQ(d.Version(), 4);
    d.Clear();
    EXPECT_EQ(d.Version(), 4);
    EXPECT_EQ(d.HashSize(), 3);  // buckets stay
}

// The keys a to d fill slots 0 to 3. Removing b and then c frees 1 and then 2, so e takes 2, f
// takes 1, and g finds no free slot and goes to 4.
TEST(RecordDictionary, ANewKeyTakesTheMostRecentlyFreedSlot) {
    RecordDictionary d;
    for (const char* k : {"a", "b", "c", "d"}) d.Set(k, 0);
    d.Remove("b");
    d.Remove("c");
    d.Set("e", 1);
    d.Set("f", 2);
    d.Set("g", 3);
    EXPECT_EQ(d.Pairs(), (Pairs{{"a", 0}, {"f", 2}, {"e", 1}, {"d", 0}, {"g", 3}}));
}

TEST(RecordDictionary, FromSerializedKeepsHashSizeVersionAndOrder) {
    auto d = RecordDictionary::FromSerialized(-7, 5, {{"x", 1}, {"y", 2}});
    EXPECT_EQ(d.HashSize(), 5);
    EXPECT_EQ(d.Version(), -7);
    EXPECT_EQ(d.Pairs(), (Pairs{{"x", 1}, {"y", 2}}));
    // Two entries do not fit one bucket, so the size is raised to 3, the smallest in the table.
    auto grown = RecordDictionary::FromSerialized(0, 1, {{"x", 1}, {"y", 2}});
    EXPECT_EQ(grown.HashSize(), 3);
    EXPECT_THROW(RecordDictionary::FromSerialized(0, 3, {{"x", 1}, {"x", 2}}),
                 std::invalid_argument);
    EXPECT_THROW(RecordDictionary::FromSerialized(0, -1, {}), std::invalid_argument);
}

TEST(RecordDictionary, VersionWrapsLikeTheIntItMirrors) {
    auto d = RecordDictionary::FromSerialized(INT32_MAX, 3, {});
    d.Set("a", 1);
    EXPECT_EQ(d.Version(), INT32_MIN);
}

}  // namespace
}  // namespace arena::game
