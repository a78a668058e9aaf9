#include "game/record/RecordCodec.h"

#include "support/NrbfBuilder.h"
#include "support/RecordFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace arena::game {
namespace {

using test::Bytes;
using test::NrbfBuilder;
using test::RecordStream;
using Pairs = std::vector<RecordDictionary::Pair>;

Bytes ReplaceAll(Bytes bytes, const std::string& from, const std::string& to) {
    for (auto it = bytes.begin();
         (it = std::search(it, bytes.end(), from.begin(), from.end())) != bytes.end();)
        it = std::copy(to.begin(), to.end(), it);
    return bytes;
}

TEST(RecordCodec, WritesTheGoldenFilesByteForByte) {
    EXPECT_EQ(RecordCodec::Encode(PlayerData()), test::GoldenFile("default.bin"));
    EXPECT_EQ(RecordCodec::Encode(test::EntriesRecord()), test::GoldenFile("entries.bin"));
    EXPECT_EQ(test::GoldenFile("default.bin"), RecordStream::Default());  // builder agrees too
}

TEST(RecordCodec, ReadsTheGoldenFilesBack) {
    EXPECT_EQ(RecordCodec::Decode(test::GoldenFile("default.bin")), PlayerData());
    const PlayerData entries = RecordCodec::Decode(test::GoldenFile("entries.bin"));
    EXPECT_EQ(entries, test::EntriesRecord());
    EXPECT_EQ(entries.purchaseRecord.Pairs(), (Pairs{{"手槍", 1}, {"雷射槍", 2}}));
    EXPECT_EQ(entries.projectileRecord.Pairs(), (Pairs{{"手槍", 100}, {"雷射槍", 0}}));
    EXPECT_EQ(entries.purchaseRecord.Version(), 3);
    EXPECT_EQ(entries.purchaseRecord.HashSize(), 3);
}

TEST(RecordCodec, ReadsFilesOfTheOlderMscorlib) {
    const Bytes old =
        ReplaceAll(test::GoldenFile("entries.bin"), "Version=4.0.0.0", "Version=2.0.0.0");
    ASSERT_NE(old, test::GoldenFile("entries.bin"));
    EXPECT_EQ(RecordCodec::Decode(old), test::EntriesRecord());
    const Bytes foreign = ReplaceAll(old, "Version=2.0.0.0", "Version=3.0.0.0");
    EXPECT_THROW(RecordCodec::Decode(foreign), RecordFormatError);
}

TEST(RecordCodec, RoundTripsEveryFieldExactly) {
    PlayerData data("玩家-01", -42, "雷射槍", std::nanf("7"), -0.0f, 1e30f);
    for (int i = 0; i < 300; ++i) data.purchaseRecord.Set("item" + std::to_string(i), i * 7 - 100);
    data.purchaseRecord.Remove("item5");
    data.purchaseRecord.Set("again", 1);  // reuses the freed slot: order differs from insertion
    data.projectileRecord.Set("item1", 3);
    data.projectileRecord.Clear();  // buckets kept: written as an empty pair array
    const PlayerData back = RecordCodec::Decode(RecordCodec::Encode(data));
    EXPECT_EQ(back.id, data.id);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(back.bestscore),
              std::bit_cast<std::uint32_t>(data.bestscore));
    EXPECT_TRUE(std::signbit(back.bestKill));
    EXPECT_EQ(back.purchaseRecord, data.purchaseRecord);
    EXPECT_EQ(back.projectileRecord, data.projectileRecord);
    EXPECT_EQ(back.projectileRecord.HashSize(), 3);
    EXPECT_EQ(RecordCodec::Encode(back), RecordCodec::Encode(data));
}

// A stream as another writer may lay it out: members in another order, no member types,
// primitives as typed records, a dictionary inline, the pairs as an object array, libraries
// declared just before use, extra members of foreign types, nulls and runs of nulls.
Bytes ForeignLayout() {
    NrbfBuilder b;
    b.Header(10).Library(20, "Other.Game, Version=2.0.0.0, Culture=neutral, PublicKeyToken=null");
    b.UntypedClass(10, "Game.Save.PlayerData",
                   {"projectileRecord", "TotalKill", "extra", "bestKill", "bestscore",
                    "equipmentId", "coins", "purchaseRecord", "id", "moreExtra", "evenMore"},
                   20);
    b.Ref(30).SingleTyped(19).Ref(40).SingleTyped(7).SingleTyped(121.5f);
    b.String(11, "手槍").Int32Typed(1500);
    // purchaseRecord inline, its members in another order, the mscorlib library named.
    b.Library(21, "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089");
    b.UntypedClass(12, RecordStream::Dictionary(),
                   {"HashSize", "KeyValuePairs", "Comparer", "Version"}, 21);
    b.Int32Typed(3).Ref(50).Ref(60).Int32Typed(3);
    b.Null().NullRun(1).String(13, "unused");  // id null, moreExtra a run of one, evenMore
    // A top-level array of three Int64 nobody refers to.
    b.SingleArray(15, 14, 3).Byte(9).Int32(1).Int32(2).Raw(Bytes(16, 0));
    // projectileRecord, written as a system class with types and member reordered.
    b.TypedClass(30, RecordStream::Dictionary("2.0.0.0"),
                 {{"Comparer", 'c', RecordStream::Comparer("2.0.0.0")},
                  {"HashSize", 'i'},
                  {"Version", 'i'},
                  {"KeyValuePairs", 'o'}},
                 0);
    b.Ref(60).Int32(3).Int32(3).Ref(70);
    // extra: an object array holding a string array, a run of two nulls (ObjectNullMultiple)
    // and a typed primitive.
    b.SingleArray(16, 40, 4)
        .SingleArray(17, 41, 2)
        .String(42, "x")
        .Null()
        .Byte(14)
        .Int32(2)
        .Int32Typed(5);
    b.SingleArray(16, 50, 2);
    b.TypedClass(-51, RecordStream::Pair(), {{"key", 's'}, {"value", 'i'}}, 0).Ref(11).Int32(1);
    b.ClassWithId(-52, -51).String(53, "雷射槍").Int32(2);
    b.TypedClass(60, RecordStream::Comparer(), {}, 0);
    b.SystemClassArray(70, 2, RecordStream::Pair("2.0.0.0"));
    b.UntypedClass(-71, RecordStream::Pair("2.0.0.0"), {"value", "key"}, 0).Int32Typed(100).Ref(11);
    b.ClassWithId(-72, -71).Int32Typed(0).Ref(53);
    return b.End().Take();
}

TEST(RecordCodec, ReadsEveryLegalLayoutOfTheSameRecord) {
    PlayerData expected = test::EntriesRecord();
    expected.id = "";  // written as null
    const PlayerData read = RecordCodec::Decode(ForeignLayout());
    EXPECT_EQ(read, expected);
}

TEST(RecordCodec, EmptyDictionariesReadInEveryForm) {
    // Buckets with an empty pair array (every entry removed, or as a Mono runtime writes), and
    // a dictionary never used: no buckets, no pairs. (Buckets without a pair array at all do
    // not read back in .NET either; RecordCodecErrors refuses them.)
    NrbfBuilder b = RecordStream::Head();
    RecordStream::DefaultValues(b);
    b.TypedClass(5, RecordStream::Dictionary(), RecordStream::DictionaryMembers(true), 0);
    b.Int32(9).Ref(7).Int32(11).Ref(8);
    b.UntypedClass(6, RecordStream::Dictionary(), {"Version", "Comparer", "HashSize"}, 0);
    b.Int32Typed(0).Ref(7).Int32Typed(0);
    b.TypedClass(7, RecordStream::Comparer(), {}, 0);
    b.SystemClassArray(8, 0, RecordStream::Pair());
    const PlayerData read = RecordCodec::Decode(b.End().Take());
    EXPECT_EQ(read.purchaseRecord.Count(), 0u);
    EXPECT_EQ(read.purchaseRecord.HashSize(), 11);
    EXPECT_EQ(read.purchaseRecord.Version(), 9);
    EXPECT_EQ(read.projectileRecord.Count(), 0u);
    EXPECT_EQ(read.projectileRecord.HashSize(), 0);
}

TEST(RecordCodec, NullDictionaryReadsAsEmpty) {
    NrbfBuilder b = RecordStream::Head();
    b.String(3, "000000").Int32(2000).String(4, "ie00").Single(0).Single(0).Single(0);
    b.Null().Null();
    EXPECT_EQ(RecordCodec::Decode(b.End().Take()), PlayerData());
}

}  // namespace
}  // namespace arena::game
