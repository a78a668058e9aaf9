/*
 * Builds damaged serialised player records and checks that RecordCodec::Decode refuses each with a
 * RecordFormatError that says why. Helpers write the sound parts of a record around the part a
 * case supplies. A table pairs every input with a fragment of the expected message, and one test
 * walks through it. Two further tests cut a good record at every length and check the reported
 * offset. The helpers number objects alike: 1 is the record, 5 and 6 are its dictionaries, 7 is
 * their comparer and 8 is the pair array.
 */
#include "game/record/RecordCodec.h"

#include "support/NrbfBuilder.h"
#include "support/RecordFixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace arena::game {
namespace {

using test::Bytes;
using test::NrbfBuilder;
using test::RecordStream;

// A default record whose member values the case writes.
Bytes WithValues(const std::function<void(NrbfBuilder&)>& values) {
    // A case that means to get past the values must write all eight in member order and end with
    // references to 5 and 6, the dictionaries that follow. A case that fails earlier may stop
    // short.
    NrbfBuilder b = RecordStream::Head();
    values(b);
    RecordStream::EmptyDictionaries(b);
    return b.End().Take();
}

// A default record whose purchaseRecord (object 5) the case writes; 6 and 7 follow.
Bytes WithPurchaseRecord(const std::function<void(NrbfBuilder&)>& dictionary) {
    NrbfBuilder b = RecordStream::Head();
    RecordStream::DefaultValues(b);
    // The callback must define object 5, since the default values already refer to it.
    dictionary(b);
    b.TypedClass(6, RecordStream::Dictionary(), RecordStream::DictionaryMembers(false), 0);
    // The three values are Version 0, the comparer and HashSize 0, which is a dictionary that was
    // never used. It stays valid so that a case can only fail on purchaseRecord.
    b.Int32(0).Ref(7).Int32(0);
    b.TypedClass(7, RecordStream::Comparer(), {}, 0);
    return b.End().Take();
}

// purchaseRecord with one pair array (object 8) whose elements the case writes.
Bytes WithPairs(std::int32_t length, const std::function<void(NrbfBuilder&)>& elements) {
    return WithPurchaseRecord([&](NrbfBuilder& b) {
        b.TypedClass(5, RecordStream::Dictionary(), RecordStream::DictionaryMembers(true), 0);
        // Version 1, the comparer, HashSize 3, then the pairs. The array comes after the
        // dictionary that refers to it, which the format allows. Three buckets leave room for the
        // one or two pairs the cases write.
        b.Int32(1).Ref(7).Int32(3).Ref(8);
        b.SystemClassArray(8, length, RecordStream::Pair());
        elements(b);
    });
}

// Writes one pair with the value 1. The pair with id -100 must come first, because it spells out
// the class and its member types, and every later pair only points back to that description. For
// example, -100 followed by -101 gives one full class record and one short one.
void Pair(NrbfBuilder& b, std::int32_t id, std::int32_t keyId, std::string_view key) {
    if (id == -100)
        b.TypedClass(id, RecordStream::Pair(), {{"key", 's'}, {"value", 'i'}}, 0);
    else
        b.ClassWithId(id, -100);
    b.String(keyId, key).Int32(1);
}

// Takes the first argument by value, so the caller's golden bytes stay unchanged for the other
// rows.
Bytes Appended(Bytes bytes, const Bytes& tail) {
    bytes.insert(bytes.end(), tail.begin(), tail.end());
    return bytes;
}

// The record written without member types, coins as a typed Single.
Bytes CoinsAsAFloat() {
    // Without declared member types each primitive carries its own type, so the reader can see
    // that coins holds a Single. With a declared type the four bytes would simply be read as that
    // type and the mismatch could not show.
    NrbfBuilder b;
    b.Header().Library(2, "L");
    b.UntypedClass(1, "PlayerData",
                   {"id", "coins", "equipmentId", "bestscore", "bestKill", "TotalKill",
                    "purchaseRecord", "projectileRecord"},
                   2);
    b.String(3, "0")
        .SingleTyped(1)
        .String(4, "ie00")
        .SingleTyped(0)
        .SingleTyped(0)
        .SingleTyped(0)
        .Ref(5)
        .Ref(6);
    RecordStream::EmptyDictionaries(b);
    return b.End().Take();
}

// One row of the table. The name only labels a failure, and the reason has to occur somewhere in
// the message rather than match all of it.
struct Damage {
    const char* name;
    Bytes bytes;
    const char* reason;  // expected in the error message
};

// Rows run from faults in the stream itself, through faults in its objects, to a well-formed
// stream whose record or dictionaries make no sense. A new row needs a reason specific enough that
// no other error would satisfy it.
std::vector<Damage> DamagedInputs() {
    const Bytes golden = test::GoldenFile("default.bin");
    Bytes badMajor = golden, overflowLength = golden, badUtf8 = WithValues([](NrbfBuilder&b) {
                                                          // 0xC3 opens a two-byte UTF-8 sequence, but 0x28 is
                                                          // not a continuation byte, which would lie between
                                                          // 0x80 and 0xBF. The other values are sound, so the
                                                          // string is the only fault.
                                                          b.String(3, "\xC3\x28")
                                                              .Int32(2000)
                                                              .String(4, "ie00")
                                                              .Single(0)
                                                              .Single(0)
                                                              .Single(0)
                                                              .Ref(5)
                                                              .Ref(6);
                                                      });
    // The header is one kind byte and then four-byte integers: root id at 1, header id at 5, major
    // version at 9, minor at 13. Byte 9 is the low byte of the major version, so 1.0 becomes 2.0.
    badMajor[9] = 2;
    // Each length byte gives seven bits, so the fifth starts at bit 28 and 0x7F there reaches past
    // 31 bits. The row "length past the end" ends in 0x07 instead, which gives 7 * 2^28 =
    // 1879048192. That is a legal length, and it fails only because the bytes are not there.
    const Bytes lengthOverflow =
        NrbfBuilder().Header().Byte(12).Int32(2).Raw({0xFF, 0xFF, 0xFF, 0xFF, 0x7F}).Take();
    return {
        {"empty", {}, "truncated"},
        {"not a stream", {11}, "not a serialisation stream"},
        {"stream version", badMajor, "unsupported stream version 2.0"},
        {"trailing garbage", Appended(golden, {0}), "trailing bytes"},
        {"no message end", Bytes(golden.begin(), golden.end() - 1), "truncated"},
        {"unknown record kind", NrbfBuilder().Header().Byte(99).Take(), "unknown record kind 99"},
        {"remoting record", NrbfBuilder().Header().Byte(21).Take(), "remoting call"},
        {"second header", NrbfBuilder().Header().Header().Take(), "second stream header"},
        {"length overflows", lengthOverflow, "string length overflows"},
        {"length past the end",
         NrbfBuilder().Header().Byte(12).Int32(2).Raw({0x80, 0x80, 0x80, 0x80, 0x07}).Take(),
         "truncated"},
        {"invalid UTF-8", badUtf8, "not valid UTF-8"},
        {"duplicate object id", WithValues([](NrbfBuilder& b) {
             // The record itself already has id 1, so a string with the same id would make
             // references to 1 ambiguous.
             b.String(1, "x").Int32(1).String(4, "ie00").Single(0).Single(0).Single(0).Ref(5).Ref(
                 6);
         }),
         "duplicate object id 1"},
        {"duplicate library id", NrbfBuilder().Header().Library(2, "a").Library(2, "b").Take(),
         "duplicate library id 2"},
        {"reference to nothing", WithValues([](NrbfBuilder& b) {
             // References may point forward, as those to 5 and 6 do, so 42 cannot be refused on
             // sight. The rest of the stream is complete so that the reader gets far enough to
             // find that nothing defines it.
             b.Ref(42).Int32(1).String(4, "ie00").Single(0).Single(0).Single(0).Ref(5).Ref(6);
         }),
         "reference to object 42"},
        {"reference at top level", NrbfBuilder().Header().Ref(1).Take(), "outside any object"},
        {"null at top level", NrbfBuilder().Header().Null().Take(), "outside any object"},
        {"end inside an object", NrbfBuilder(RecordStream::Head()).End().Take(),
         "ends inside an object"},
        {"undefined library",
         NrbfBuilder().Header().TypedClass(1, "PlayerData", {}, 9).End().Take(),
         "library 9 is used before"},
        {"undefined class metadata", NrbfBuilder().Header().ClassWithId(1, 77).End().Take(),
         "class metadata 77"},
        {"string slot holds a class", WithValues([](NrbfBuilder& b) { b.ClassWithId(3, 1); }),
         "a string slot holds"},
        {"invalid primitive type",
         NrbfBuilder()
             .Header()
             .Library(2, "L")
             .UntypedClass(1, "PlayerData", {"coins"}, 2)
             .Byte(8)
             .Byte(18)
             .End()
             .Take(),
         "invalid primitive type 18"},
        {"null run of zero", NrbfBuilder().Header().SingleArray(16, 1, 2).NullRun(0).End().Take(),
         "a run of 0 nulls"},
        {"null run overruns", NrbfBuilder().Header().SingleArray(16, 1, 2).NullRun(3).End().Take(),
         "3 nulls overrun"},
        {"negative array length", NrbfBuilder().Header().SingleArray(16, 1, -1).End().Take(),
         "negative array length"},
        {"array too large",
         NrbfBuilder().Header().Byte(7).Int32(1).Byte(2).Int32(2).Int32(65536).Int32(65536).Take(),
         "more than 2^31-1"},
        {"huge primitive array",
         NrbfBuilder().Header().SingleArray(15, 1, 0x7FFFFFFF).Byte(9).Take(), "truncated"},
        {"root is not a record", NrbfBuilder().Header().String(1, "PlayerData").End().Take(),
         "a string, not a PlayerData"},
        {"root of another class",
         NrbfBuilder().Header().Library(2, "L").TypedClass(1, "Game.Enemy", {}, 2).End().Take(),
         "a Game.Enemy, not a PlayerData"},
        {"root missing", NrbfBuilder().Header(9).String(1, "x").End().Take(), "root object 9"},
        {"missing member",
         NrbfBuilder()
             .Header()
             .Library(2, "L")
             .UntypedClass(1, "PlayerData", {"id"}, 2)
             .Null()
             .End()
             .Take(),
         "has no member 'coins'"},
        {"member twice",
         NrbfBuilder()
             .Header()
             .Library(2, "L")
             .UntypedClass(1, "PlayerData", {"id", "id"}, 2)
             .Null()
             .Null()
             .End()
             .Take(),
         "member 'id' appears twice"},
        {"coins as a float", CoinsAsAFloat(), "member 'coins' is not a 32-bit integer"},
        {"wrong dictionary type", WithPurchaseRecord([](NrbfBuilder& b) {
             // The type name gives Int64 values, while the members are those of a sound empty
             // dictionary. The type must be refused even though there are no entries to misread.
             b.TypedClass(5,
                          "System.Collections.Generic.Dictionary`2[[System.String],[System.Int64]]",
                          RecordStream::DictionaryMembers(false), 0)
                 .Int32(0)
                 .Ref(7)
                 .Int32(0);
         }),
         "'purchaseRecord' is not a Dictionary"},
        {"dictionary is a string", WithPurchaseRecord([](NrbfBuilder& b) { b.String(5, "x"); }),
         "'purchaseRecord' is not a Dictionary"},
        {"negative HashSize", WithPurchaseRecord([](NrbfBuilder& b) {
             // HashSize is the third value; the rest describes an empty dictionary.
             b.TypedClass(5, RecordStream::Dictionary(), RecordStream::DictionaryMembers(false), 0)
                 .Int32(0)
                 .Ref(7)
                 .Int32(-1);
         }),
         "negative HashSize -1"},
        // A dictionary whose members do not add up is damaged, never an empty one.
        {"entries counted but no pairs", WithPurchaseRecord([](NrbfBuilder& b) {
             b.TypedClass(5, RecordStream::Dictionary(), RecordStream::DictionaryMembers(false), 0)
                 .Int32(1)
                 .Ref(7)
                 .Int32(3);
         }),
         "'purchaseRecord' has a HashSize of 3 but no KeyValuePairs"},
        {"entries without buckets", WithPurchaseRecord([](NrbfBuilder& b) {
             // One pair is present and readable, but a dictionary without buckets cannot hold an
             // entry.
             b.TypedClass(5, RecordStream::Dictionary(), RecordStream::DictionaryMembers(true), 0)
                 .Int32(1)
                 .Ref(7)
                 .Int32(0)
                 .Ref(8);
             b.SystemClassArray(8, 1, RecordStream::Pair());
             Pair(b, -100, 20, "手槍");
         }),
         "'purchaseRecord' has entries but a HashSize of 0"},
        {"null pairs with buckets", WithPurchaseRecord([](NrbfBuilder& b) {
             // Here the KeyValuePairs member exists and is null, which has its own message, apart
             // from the case where the member is absent.
             b.TypedClass(5, RecordStream::Dictionary(), RecordStream::DictionaryMembers(true), 0)
                 .Int32(1)
                 .Ref(7)
                 .Int32(3)
                 .Null();
         }),
         "'purchaseRecord' has a HashSize of 3 but null KeyValuePairs"},
        {"more entries than buckets", WithPurchaseRecord([](NrbfBuilder& b) {
             // RecordDictionary::FromSerialized would accept two entries with a HashSize of 1 and
             // grow to 3, so the codec has to refuse the mismatch itself.
             b.TypedClass(5, RecordStream::Dictionary(), RecordStream::DictionaryMembers(true), 0)
                 .Int32(2)
                 .Ref(7)
                 .Int32(1)
                 .Ref(8);
             b.SystemClassArray(8, 2, RecordStream::Pair());
             Pair(b, -100, 20, "手槍");
             Pair(b, -101, 21, "雷射槍");
         }),
         "'purchaseRecord' holds 2 entries in a HashSize of 1"},
        {"a byte of KeyValuePairs flipped", WithPurchaseRecord([](NrbfBuilder& b) {
             auto members = RecordStream::DictionaryMembers(true);
             // KeyValuePairs is the last member, and the changed name has the same length, so only
             // one byte of the stream differs. The expected reason is the unknown name, not
             // missing pairs, so names must be checked before the pairs are looked for.
             members.back().name = "KeyXaluePairs";
             b.TypedClass(5, RecordStream::Dictionary(), members, 0).Int32(1).Ref(7).Int32(3).Ref(8);
             b.SystemClassArray(8, 1, RecordStream::Pair());
             Pair(b, -100, 20, "手槍");
         }),
         "'purchaseRecord' has a member 'KeyXaluePairs' no dictionary has"},
        {"foreign comparer", WithPurchaseRecord([](NrbfBuilder& b) {
             // The comparer refers to object 6, which is the other dictionary. The reference
             // resolves, so only the type of what it finds is wrong.
             b.TypedClass(5, RecordStream::Dictionary(), RecordStream::DictionaryMembers(false), 0)
                 .Int32(0)
                 .Ref(6)
                 .Int32(0);
         }),
         "not the default string comparer"},
        {"pairs not an array", WithPurchaseRecord([](NrbfBuilder& b) {
             // Object 3 exists but is no array, so the reference resolves and the kind of object
             // is what gets refused.
             b.TypedClass(5, RecordStream::Dictionary(), RecordStream::DictionaryMembers(true), 0)
                 .Int32(0)
                 .Ref(7)
                 .Int32(3)
                 .Ref(3);
         }),
         "KeyValuePairs is not an array"},
        {"duplicate key",
         WithPairs(2,
                   [](NrbfBuilder& b) {
                       Pair(b, -100, 20, "手槍");
                       // The two keys are separate string objects, 20 and 21, with equal text.
                       // Duplicates must be found by content, not by object id.
                       Pair(b, -101, 21, "手槍");
                   }),
         "duplicate key \"手槍\""},
        {"null key",
         WithPairs(1,
                   [](NrbfBuilder& b) {
                       // Written out by hand because Pair can only write a string as the key.
                       b.TypedClass(-100, RecordStream::Pair(), {{"key", 's'}, {"value", 'i'}}, 0)
                           .Null()
                           .Int32(1);
                   }),
         "null key"},
        {"null pair", WithPairs(1, [](NrbfBuilder& b) { b.Null(); }), "null entry"},
        {"pair of another type",
         WithPairs(1,
                   [](NrbfBuilder& b) {
                       // The members match those of a real pair, so the class name alone must be
                       // enough to refuse it.
                       b.TypedClass(-100, RecordStream::Comparer(), {{"key", 's'}, {"value", 'i'}},
                                    0)
                           .String(20, "a")
                           .Int32(1);
                   }),
         "not a KeyValuePair"},
        {"value of another type",
         WithPairs(1,
                   [](NrbfBuilder& b) {
                       // The value is declared eight bytes wide, and the two Int32 writes below
                       // fill it as a little-endian 1. The number would fit in 32 bits, but the
                       // declared type decides.
                       b.TypedClass(-100, RecordStream::Pair(), {{"key", 's'}, {"value", 'L'}}, 0)
                           .String(20, "a")
                           .Int32(1)
                           .Int32(0);
                   }),
         "'value' is not a 32-bit integer"},
    };
}

// An exception of another type is not caught here and fails the test, so damage must always
// surface as a RecordFormatError.
TEST(RecordCodecErrors, EveryDamagedInputGivesItsReason) {
    for (Damage& d : DamagedInputs()) {
        try {
            RecordCodec::Decode(d.bytes);
            // Records the failure and goes on, so that one run reports every row that decodes by
            // mistake.
            ADD_FAILURE() << d.name << ": decoded";
        } catch (const RecordFormatError& e) {
            EXPECT_NE(std::string(e.what()).find(d.reason), std::string::npos)
                << d.name << ": " << e.what();
        }
    }
}

TEST(RecordCodecErrors, EveryTruncationOfARecordIsAnError) {
    const Bytes golden = test::GoldenFile("entries.bin");
    // Runs from no bytes at all to one byte short of the whole, so the complete record is left
    // out. A cut that falls exactly between two records must fail as well.
    for (std::size_t n = 0; n < golden.size(); ++n)
        EXPECT_THROW(RecordCodec::Decode(std::span(golden.data(), n)), RecordFormatError) << n;
}

TEST(RecordCodecErrors, ErrorsNameTheirOffset) {
    Bytes bytes = test::GoldenFile("default.bin");
    bytes.push_back(0);
    try {
        RecordCodec::Decode(bytes);
        FAIL();
    } catch (const RecordFormatError& e) {
        // The extra byte sits at index size - 1, so the offset points at the first byte that does
        // not belong, not at the end of the input.
        EXPECT_EQ(e.Offset(), bytes.size() - 1);
        EXPECT_EQ(e.Reason(), "trailing bytes after the end of the stream");
    }
}

}  // namespace
}  // namespace arena::game
