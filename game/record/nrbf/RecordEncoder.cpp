/*
 * Serialises a PlayerData as a run of records: header and library, the root class with its
 * members, both dictionaries, their shared comparer, the pair arrays and an end marker.
 * Dictionaries, comparer and arrays are referred to by id before they are written, so ids come
 * from one counter, nextId_, and the calls in Encode must keep their order. Remembered strings and
 * class layouts let repeats shrink to a back-reference. As the decoder demands, a HashSize above 0
 * brings a pair array, even an empty one.
 */
#include "game/record/nrbf/RecordEncoder.h"

#include "game/record/nrbf/DotNetNames.h"

namespace arena::game::nrbf {
namespace {

constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kLibraryId = 2;

MemberType Int32Type() {
    return {BinaryType::Primitive, PrimitiveType::Int32, {}};
}
MemberType SingleType() {
    return {BinaryType::Primitive, PrimitiveType::Single, {}};
}
MemberType StringType() {
    // PrimitiveType::Null is filler: MemberTypeInfo writes the primitive byte only for
    // BinaryType::Primitive.
    return {BinaryType::String, PrimitiveType::Null, {}};
}
MemberType SystemType(std::string name) {
    return {BinaryType::SystemClass, PrimitiveType::Null, std::move(name)};
}

void WriteRecordType(ByteWriter& out, RecordType type) {
    out.Byte(std::uint8_t(type));
}

}  // namespace

std::vector<std::uint8_t> RecordEncoder::Encode(const PlayerData& data) {
    RecordEncoder e;
    // A pair id left at 0 means no array was promised; drawn ids start at 3, so 0 cannot clash.
    std::int32_t purchase = 0, projectile = 0, purchasePairs = 0, projectilePairs = 0;
    e.Header();
    e.RecordClass();
    e.RecordMembers(data, purchase, projectile);
    e.Dictionary(purchase, data.purchaseRecord, purchasePairs);
    e.Dictionary(projectile, data.projectileRecord, projectilePairs);
    // Must follow a Dictionary call, which sets comparerId_.
    e.ComparerRecord();
    if (purchasePairs) e.PairArray(purchasePairs, data.purchaseRecord);
    if (projectilePairs) e.PairArray(projectilePairs, data.projectileRecord);
    WriteRecordType(e.out_, RecordType::MessageEnd);
    return e.out_.Take();
}

// Root object 1, no header object (-1), format version 1.0; then the library of the record.
void RecordEncoder::Header() {
    WriteRecordType(out_, RecordType::SerializedStreamHeader);
    out_.Int32(kRootId);
    out_.Int32(-1);
    out_.Int32(1);
    out_.Int32(0);
    WriteRecordType(out_, RecordType::BinaryLibrary);
    out_.Int32(kLibraryId);
    out_.LengthPrefixedString(DotNetNames::kRecordLibrary);
    nextId_ = kLibraryId + 1;
}

void RecordEncoder::RecordClass() {
    static const std::vector<std::string> names = {
        "id",       "coins",     "equipmentId",    "bestscore",
        "bestKill", "TotalKill", "purchaseRecord", "projectileRecord"};
    const std::string dictionary = DotNetNames::Dictionary(DotNetNames::kWriteVersion);
    WriteRecordType(out_, RecordType::ClassWithMembersAndTypes);
    out_.Int32(kRootId);
    out_.LengthPrefixedString(DotNetNames::kRecordClass);
    out_.Int32(std::int32_t(names.size()));
    for (const std::string& name : names) out_.LengthPrefixedString(name);
    // One type per name, in the same order. RecordMembers then writes bare values in that order
    // too, so the three must change together.
    MemberTypeInfo({StringType(), Int32Type(), StringType(), SingleType(), SingleType(),
                    SingleType(), SystemType(dictionary), SystemType(dictionary)});
    out_.Int32(kLibraryId);
}

void RecordEncoder::RecordMembers(const PlayerData& data, std::int32_t& purchase,
                                  std::int32_t& projectile) {
    String(data.id);
    out_.Int32(data.coins);
    String(data.equipmentId);
    out_.Single(data.bestscore);
    out_.Single(data.bestKill);
    out_.Single(data.TotalKill);
    // Reserves ids for objects written later. If id and equipmentId differ, the strings take 3 and
    // 4 and the dictionaries 5 and 6; if they are equal, the second is a reference and the
    // dictionaries get 4 and 5.
    Reference(purchase = nextId_++);
    Reference(projectile = nextId_++);
}

// Members as Dictionary.GetObjectData adds them; KeyValuePairs only once buckets exist.
void RecordEncoder::Dictionary(std::int32_t id, const RecordDictionary& dictionary,
                               std::int32_t& pairs) {
    const std::string_view v = DotNetNames::kWriteVersion;
    SystemLayout layout{DotNetNames::Dictionary(v),
                        {"Version", "Comparer", "HashSize"},
                        {Int32Type(), SystemType(DotNetNames::Comparer(v)), Int32Type()}};
    if (dictionary.HashSize() > 0) {
        layout.members.push_back("KeyValuePairs");
        layout.types.push_back(SystemType(DotNetNames::KeyValuePairArray(v)));
    }
    ClassHeader(id, layout);
    out_.Int32(dictionary.Version());
    // The first dictionary draws the id, the second reuses it.
    if (!comparerId_) comparerId_ = nextId_++;
    Reference(comparerId_);
    out_.Int32(dictionary.HashSize());
    if (dictionary.HashSize() > 0) Reference(pairs = nextId_++);
}

void RecordEncoder::ComparerRecord() {
    // The comparer has no members, so its header is the whole record.
    ClassHeader(comparerId_, {DotNetNames::Comparer(DotNetNames::kWriteVersion), {}, {}});
}

// A one-dimensional array of KeyValuePair structs, each written inline.
void RecordEncoder::PairArray(std::int32_t id, const RecordDictionary& dictionary) {
    const std::string_view v = DotNetNames::kWriteVersion;
    const auto pairs = dictionary.Pairs();
    WriteRecordType(out_, RecordType::BinaryArray);
    out_.Int32(id);
    out_.Byte(std::uint8_t(BinaryArrayType::Single));
    // Rank 1, so a single length follows.
    out_.Int32(1);
    out_.Int32(std::int32_t(pairs.size()));
    out_.Byte(std::uint8_t(BinaryType::SystemClass));
    out_.LengthPrefixedString(DotNetNames::KeyValuePair(v));
    const SystemLayout layout{
        DotNetNames::KeyValuePair(v), {"key", "value"}, {StringType(), Int32Type()}};
    for (const auto& [key, value] : pairs) {
        // The old counter value is negated: at 10 this writes -10 and moves on to 11. The inline
        // pairs thus stay apart from the positive ids, and later pairs name the first one's
        // negative id as their class.
        ClassHeader(-nextId_++, layout);
        String(key);
        out_.Int32(value);
    }
}

// Full record the first time a class is written with these members, ClassWithId after.
void RecordEncoder::ClassHeader(std::int32_t id, const SystemLayout& layout) {
    auto it = layouts_.find(layout.name);
    // The name alone is not enough: a dictionary with HashSize 0 has three members, one with
    // buckets has four, and reusing the wrong layout would misplace the values that follow.
    if (it != layouts_.end() && it->second.layout == layout) {
        WriteRecordType(out_, RecordType::ClassWithId);
        out_.Int32(id);
        out_.Int32(it->second.id);
        return;
    }
    WriteRecordType(out_, RecordType::SystemClassWithMembersAndTypes);
    out_.Int32(id);
    out_.LengthPrefixedString(layout.name);
    out_.Int32(std::int32_t(layout.members.size()));
    for (const std::string& name : layout.members) out_.LengthPrefixedString(name);
    MemberTypeInfo(layout.types);
    // Replaces an older layout of the same name, so a later match points at the latest full
    // record.
    layouts_.insert_or_assign(layout.name, Written{id, layout});
}

void RecordEncoder::MemberTypeInfo(const std::vector<MemberType>& types) {
    // Two passes, because all the type bytes come before any extra information. A string, an Int32
    // and a dictionary give three bytes, then the Int32 code and the dictionary's name.
    for (const MemberType& type : types) out_.Byte(std::uint8_t(type.binary));
    for (const MemberType& type : types) {
        if (type.binary == BinaryType::Primitive) out_.Byte(std::uint8_t(type.primitive));
        if (type.binary == BinaryType::SystemClass) out_.LengthPrefixedString(type.typeName);
    }
}

void RecordEncoder::String(std::string_view text) {
    // Stores nextId_ without advancing it; the counter moves below only if the text is new, so the
    // stored id equals the written one and repeats use up no ids.
    auto [it, added] = strings_.try_emplace(std::string(text), nextId_);
    if (!added) return Reference(it->second);
    WriteRecordType(out_, RecordType::BinaryObjectString);
    out_.Int32(nextId_++);
    out_.LengthPrefixedString(text);
}

void RecordEncoder::Reference(std::int32_t id) {
    WriteRecordType(out_, RecordType::MemberReference);
    out_.Int32(id);
}

}  // namespace arena::game::nrbf
