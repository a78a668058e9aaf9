/*
 * Walks the object graph down from its root, checks each object it reaches against one expected
 * shape, and copies what passes into a PlayerData. Classes become a name-to-value map, so members
 * are found by name and not by position, and small typed readers convert the values. Dictionaries
 * go through a chain of their own, from the member list to the pair array to the single pair. The
 * decoder holds nothing but a reference to the graph, and its maps point into it, so the graph
 * must outlive a decode. The first mismatch throws, and no partial record is returned.
 */
#include "game/record/nrbf/RecordDecoder.h"

#include "game/record/nrbf/ByteReader.h"
#include "game/record/nrbf/DotNetNames.h"

#include <fmt/format.h>

#include <bit>
#include <stdexcept>

namespace arena::game::nrbf {
namespace {

// Being noreturn, it lets callers use a pointer right after the check that rejects null, with no
// else branch.
[[noreturn]] void Fail(const Object& at, const std::string& reason) {
    ByteReader::FailAt(at.offset, reason);
}

// A type name as shown in a message: names from a damaged file can be long.
std::string Shown(std::string_view name) {
    constexpr std::size_t kShown = 100;
    // A name of 100 bytes is shown whole; one of 101 is cut to its first 100 and gains the dots.
    return name.size() <= kShown ? std::string(name) : std::string(name.substr(0, kShown)) + "...";
}

}  // namespace

PlayerData RecordDecoder::Decode(const Graph& graph) {
    return RecordDecoder(graph).Record();
}

PlayerData RecordDecoder::Record() const {
    const Object* root = graph_.Find(graph_.rootId);
    // With no root object there is no offset to blame, so the message points at byte 1, where the
    // root id follows the header's record type byte.
    if (!root)
        ByteReader::FailAt(1, fmt::format("root object {} is not in the stream", graph_.rootId));
    // A system layout is refused even if its name matches, since the record is written as a class
    // of a library.
    if (root->kind != Object::Kind::Class || LayoutOf(*root).system ||
        !DotNetNames::IsRecordClass(LayoutOf(*root).name))
        Fail(*root, "the stream holds " + Describe(*root) + ", not a PlayerData");
    const Members m = MembersOf(*root);
    // One member at a time, in file order, so that the first fault found is the one reported.
    std::string id = String(Required(m, "id", *root), "id", *root);
    const std::int32_t coins = Int32(Required(m, "coins", *root), "coins", *root);
    std::string equipment = String(Required(m, "equipmentId", *root), "equipmentId", *root);
    const float best = Single(Required(m, "bestscore", *root), "bestscore", *root);
    const float bestKill = Single(Required(m, "bestKill", *root), "bestKill", *root);
    const float total = Single(Required(m, "TotalKill", *root), "TotalKill", *root);
    // Members of the record that no line here asks for are ignored, whereas a dictionary with an
    // extra member is refused.
    PlayerData data(std::move(id), coins, std::move(equipment), best, bestKill, total);
    data.purchaseRecord = Dictionary(Required(m, "purchaseRecord", *root), "purchaseRecord", *root);
    data.projectileRecord =
        Dictionary(Required(m, "projectileRecord", *root), "projectileRecord", *root);
    return data;
}

// A null dictionary reads as an empty one: the record always owns both.
RecordDictionary RecordDecoder::Dictionary(const Value& value, std::string_view member,
                                           const Object& owner) const {
    const Object* dict = Referenced(value);
    // Referenced gives nullptr for a null value too, so this return has to come before the test
    // below, which would report a wrong type. A reference to an id the graph lacks does reach that
    // test and is blamed on the owner.
    if (value.kind == Value::Kind::Null) return {};
    if (!dict || dict->kind != Object::Kind::Class ||
        !DotNetNames::IsDictionary(LayoutOf(*dict).name) || !InMscorlib(LayoutOf(*dict)))
        Fail(dict ? *dict : owner,
             fmt::format("member '{}' is not a Dictionary<string, int>", member));
    const Members m = MembersOf(*dict);
    OnlyDictionaryMembers(*dict, member);
    const std::int32_t version = Int32(Required(m, "Version", *dict), "Version", *dict);
    const std::int32_t hashSize = Int32(Required(m, "HashSize", *dict), "HashSize", *dict);
    // PairsAddingUp casts hashSize to std::size_t; a -1 let through would become the largest size,
    // and any number of pairs would fit.
    if (hashSize < 0) Fail(*dict, fmt::format("negative HashSize {}", hashSize));
    Comparer(Required(m, "Comparer", *dict), *dict);
    auto pairs = PairsAddingUp(m, hashSize, *dict, member);
    try {
        return RecordDictionary::FromSerialized(version, hashSize, std::move(pairs));
    } catch (const std::invalid_argument& e) {
        // Turns the dictionary's own refusal into a format error that carries the stream position
        // and the member name.
        Fail(*dict, fmt::format("{} in '{}'", e.what(), member));
    }
}

// A dictionary is its four members and nothing else: a damaged member name (one flipped byte
// in "KeyValuePairs") must not read as a dictionary that never had entries.
void RecordDecoder::OnlyDictionaryMembers(const Object& dictionary, std::string_view member) const {
    // Looks for unexpected names only. Absent ones are caught by Required, or by PairsAddingUp for
    // KeyValuePairs, which may be missing.
    for (const std::string& name : LayoutOf(dictionary).members)
        if (name != "Version" && name != "Comparer" && name != "HashSize" && name != "KeyValuePairs")
            Fail(dictionary, fmt::format("'{}' has a member '{}' no dictionary has", member,
                                         Shown(name)));
}

// The pairs, checked against HashSize the way a dictionary writes and reads them: once it has
// buckets (HashSize above 0) the pairs are written, an empty list included, and reading
// without them fails; without buckets there are no entries; and the buckets hold at least as
// many slots as there are entries.
std::vector<RecordDictionary::Pair> RecordDecoder::PairsAddingUp(const Members& members,
                                                                 std::int32_t hashSize,
                                                                 const Object& dictionary,
                                                                 std::string_view member) const {
    const auto it = members.find("KeyValuePairs");
    if (hashSize == 0) {
        // Null has to be ruled out before Pairs, which rejects it as not an array. An empty array
        // is accepted, but its element type is still checked.
        if (it != members.end() && it->second->kind != Value::Kind::Null &&
            !Pairs(it->second, dictionary).empty())
            Fail(dictionary, fmt::format("'{}' has entries but a HashSize of 0", member));
        return {};
    }
    if (it == members.end())
        Fail(dictionary, fmt::format("'{}' has a HashSize of {} but no KeyValuePairs", member,
                                     hashSize));
    if (it->second->kind == Value::Kind::Null)
        Fail(dictionary, fmt::format("'{}' has a HashSize of {} but null KeyValuePairs", member,
                                     hashSize));
    auto pairs = Pairs(it->second, dictionary);
    // Equality is allowed: 3 pairs fit a HashSize of 3, a fourth fails.
    if (pairs.size() > std::size_t(hashSize))
        Fail(dictionary, fmt::format("'{}' holds {} entries in a HashSize of {}", member,
                                     pairs.size(), hashSize));
    return pairs;
}

void RecordDecoder::Comparer(const Value& value, const Object& dictionary) const {
    const Object* comparer = Referenced(value);
    // A null comparer is refused, and so is one with members. This is a check alone: nothing from
    // the comparer reaches the record.
    if (!comparer || comparer->kind != Object::Kind::Class ||
        !DotNetNames::IsComparer(LayoutOf(*comparer).name) || !InMscorlib(LayoutOf(*comparer)) ||
        !LayoutOf(*comparer).members.empty())
        Fail(comparer ? *comparer : dictionary,
             "dictionary comparer is not the default string comparer");
}

std::vector<RecordDictionary::Pair> RecordDecoder::Pairs(const Value* value,
                                                         const Object& dictionary) const {
    const Object* array = Referenced(*value);
    if (!array || array->kind != Object::Kind::Array)
        Fail(array ? *array : dictionary, "KeyValuePairs is not an array");
    CheckPairArray(*array);
    std::vector<RecordDictionary::Pair> pairs;
    pairs.reserve(array->values.size());  // slots already read, not a claimed count
    // A null run can stand for several slots but needs no expanding here, as Pair fails on the
    // first null.
    for (const Value& element : array->values) pairs.push_back(Pair(element, *array));
    return pairs;
}

void RecordDecoder::CheckPairArray(const Object& array) const {
    const MemberType& e = array.element;
    const bool typed = (e.binary == BinaryType::SystemClass || e.binary == BinaryType::Class) &&
                       DotNetNames::IsKeyValuePair(e.typeName);
    // An array declared as plain object is accepted too, because Pair checks the class of each
    // element anyway.
    const bool objects = e.binary == BinaryType::Object;
    if (!array.singleDimension || !(typed || objects))
        Fail(array, "KeyValuePairs is not a one-dimensional array of KeyValuePair<string, int>");
}

RecordDictionary::Pair RecordDecoder::Pair(const Value& value, const Object& array) const {
    const Object* pair = Referenced(value);
    if (value.kind == Value::Kind::Null) Fail(array, "a null entry in KeyValuePairs");
    if (!pair || pair->kind != Object::Kind::Class)
        Fail(array, "an entry of KeyValuePairs is not a pair");
    const ClassLayout& layout = LayoutOf(*pair);
    // A count of two, together with the lookups of "key" and "value" below, leaves no room for an
    // extra member: a second "key" would fail in MembersOf.
    if (!DotNetNames::IsKeyValuePair(layout.name) || !InMscorlib(layout) ||
        layout.members.size() != 2)
        Fail(*pair, "an entry of KeyValuePairs is " + Describe(*pair) +
                        ", not a KeyValuePair<string, int>");
    const Members m = MembersOf(*pair);
    const Value& key = Required(m, "key", *pair);
    // String turns null into "", so without this test a null key would read as an empty one.
    if (key.kind == Value::Kind::Null) Fail(*pair, "a null key in KeyValuePairs");
    return {String(key, "key", *pair), Int32(Required(m, "value", *pair), "value", *pair)};
}

// Member values by name; a null run covers several members.
RecordDecoder::Members RecordDecoder::MembersOf(const Object& object) const {
    const ClassLayout& layout = LayoutOf(object);
    Members members;
    // Position in layout.members, which runs ahead of the value index after a null run. With
    // members a, b, c and the values primitive, null of 2, a gets the primitive while b and c both
    // point to the one null. The values must not cover more slots than the layout has names.
    std::size_t slot = 0;
    for (const Value& value : object.values) {
        const std::size_t covers =
            value.kind == Value::Kind::Null ? std::size_t(value.idOrCount) : 1;
        for (std::size_t k = 0; k < covers; ++k, ++slot)
            if (!members.emplace(layout.members[slot], &value).second)
                Fail(object, fmt::format("member '{}' appears twice in {}",
                                         Shown(layout.members[slot]), Shown(layout.name)));
    }
    return members;
}

const Value& RecordDecoder::Required(const Members& members, std::string_view name,
                                     const Object& owner) const {
    // A member that is present but null is returned like any other; callers decide what null
    // means. The result refers into the graph, so it stays valid after the map is gone.
    auto it = members.find(name);
    if (it == members.end())
        Fail(owner, fmt::format("{} has no member '{}'", Shown(LayoutOf(owner).name), name));
    return *it->second;
}

// A null string reads as the empty string.
std::string RecordDecoder::String(const Value& value, std::string_view member,
                                  const Object& owner) const {
    if (value.kind == Value::Kind::Null) return {};
    const Object* text = Referenced(value);
    if (!text || text->kind != Object::Kind::String)
        Fail(owner, fmt::format("member '{}' is not a string", member));
    return text->text;
}

std::int32_t RecordDecoder::Int32(const Value& value, std::string_view member,
                                  const Object& owner) const {
    // Nothing is widened or unboxed: another integer type fails, and so does a reference.
    if (value.kind != Value::Kind::Primitive || value.type != PrimitiveType::Int32)
        Fail(owner, fmt::format("member '{}' is not a 32-bit integer", member));
    // The low 32 bits hold the number in two's complement, so 0xFFFFFFFF becomes -1.
    return std::int32_t(std::uint32_t(value.bits));
}

float RecordDecoder::Single(const Value& value, std::string_view member,
                            const Object& owner) const {
    if (value.kind != Value::Kind::Primitive || value.type != PrimitiveType::Single)
        Fail(owner, fmt::format("member '{}' is not a single-precision float", member));
    // Reinterprets the bits instead of converting the number: 0x3F800000 gives 1.0f, not
    // 1065353216.0f.
    return std::bit_cast<float>(std::uint32_t(value.bits));
}

// A nullptr means either that the value is no reference or that its id is not in the graph;
// Dictionary and Pair test for null separately.
const Object* RecordDecoder::Referenced(const Value& value) const {
    return value.kind == Value::Kind::Reference ? graph_.Find(value.idOrCount) : nullptr;
}

// Indexes without a check, so callers establish Kind::Class first.
const ClassLayout& RecordDecoder::LayoutOf(const Object& object) const {
    return graph_.layouts[object.layout];
}

bool RecordDecoder::InMscorlib(const ClassLayout& layout) const {
    // A system layout skips the library lookup, because its record carries no library id.
    return layout.system || DotNetNames::IsMscorlib(graph_.libraries.at(layout.libraryId));
}

std::string RecordDecoder::Describe(const Object& object) const {
    switch (object.kind) {
        case Object::Kind::String:
            return "a string";
        case Object::Kind::Array:
            return "an array";
        case Object::Kind::Class:
            return "a " + Shown(LayoutOf(object).name);
    }
    return "an object";
}

}  // namespace arena::game::nrbf
