/*
 * Appends MS-NRBF records to one growing byte buffer, with calls that return the builder so that a
 * stream reads as a chain. Nothing is validated: record order, ids, member counts and the values
 * after a class record are the caller's job, so a test can write a malformed stream as easily as a
 * good one. RecordStream stacks these calls into a whole player record: class layout first, then
 * its values, then the objects those values refer to, then the end marker.
 */
#include "support/NrbfBuilder.h"

#include <bit>

namespace arena::test {
namespace {

// The format's type codes: 0 primitive, 1 string, 3 system class, 2 object. An unknown letter
// falls through to object, so a mistyped one raises no error.
std::uint8_t BinaryTypeOf(char type) {
    switch (type) {
        case 'i':
        case 'f':
        case 'L':
            return 0;
        case 's':
            return 1;
        case 'c':
            return 3;
        default:
            return 2;
    }
}

}  // namespace

NrbfBuilder& NrbfBuilder::Byte(std::uint8_t value) {
    bytes_.push_back(value);
    return *this;
}

NrbfBuilder& NrbfBuilder::Int32(std::int32_t value) {
    // Low byte first: 2000 (0x7D0) becomes D0 07 00 00. The unsigned cast makes negatives plain
    // bit patterns, so -1 gives four FF bytes.
    for (int shift = 0; shift < 32; shift += 8) Byte(std::uint8_t(std::uint32_t(value) >> shift));
    return *this;
}

NrbfBuilder& NrbfBuilder::Single(float value) {
    return Int32(std::bit_cast<std::int32_t>(value));
}

// The length goes first in groups of seven bits, lowest group first, with the top bit set while
// more follow: 200 bytes of text give C8 01. It counts bytes, not characters, and empty text is a
// single 0.
NrbfBuilder& NrbfBuilder::Lps(std::string_view text) {
    auto n = std::uint32_t(text.size());
    for (; n >= 0x80; n >>= 7) Byte(std::uint8_t(n | 0x80));
    Byte(std::uint8_t(n));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    return *this;
}

NrbfBuilder& NrbfBuilder::Raw(const Bytes& bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    return *this;
}

NrbfBuilder& NrbfBuilder::Header(std::int32_t root, std::int32_t major) {
    return Byte(0).Int32(root).Int32(-1).Int32(major).Int32(0);
}

NrbfBuilder& NrbfBuilder::Library(std::int32_t id, std::string_view name) {
    return Byte(12).Int32(id).Lps(name);
}

NrbfBuilder& NrbfBuilder::String(std::int32_t id, std::string_view text) {
    return Byte(6).Int32(id).Lps(text);
}

NrbfBuilder& NrbfBuilder::Ref(std::int32_t id) {
    return Byte(9).Int32(id);
}
NrbfBuilder& NrbfBuilder::Null() {
    return Byte(10);
}
NrbfBuilder& NrbfBuilder::NullRun(std::uint8_t count) {
    return Byte(13).Byte(count);
}
NrbfBuilder& NrbfBuilder::End() {
    return Byte(11);
}
NrbfBuilder& NrbfBuilder::Int32Typed(std::int32_t value) {
    // The first 8 is the record kind, the second the primitive type Int32. Members of a typed
    // class take a bare Int32 instead, as their type is already declared.
    return Byte(8).Byte(8).Int32(value);
}
NrbfBuilder& NrbfBuilder::SingleTyped(float value) {
    return Byte(8).Byte(11).Single(value);
}

NrbfBuilder& NrbfBuilder::TypedClass(std::int32_t id, std::string_view name,
                                     const std::vector<Member>& members, std::int32_t library) {
    // Names, type codes and extra type details are three separate lists in the format, so these
    // loops can't be merged.
    Byte(library ? 5 : 4).Int32(id).Lps(name).Int32(std::int32_t(members.size()));
    for (const Member& m : members) Lps(m.name);
    for (const Member& m : members) Byte(BinaryTypeOf(m.type));
    // Strings and objects add nothing here; a reader expects details only for primitives and
    // classes.
    for (const Member& m : members) {
        if (m.type == 'i') Byte(8);
        if (m.type == 'f') Byte(11);
        if (m.type == 'L') Byte(9);
        if (m.type == 'c') Lps(m.typeName);
    }
    if (library) Int32(library);
    return *this;
}

NrbfBuilder& NrbfBuilder::UntypedClass(std::int32_t id, std::string_view name,
                                       const std::vector<std::string>& members,
                                       std::int32_t library) {
    Byte(library ? 3 : 2).Int32(id).Lps(name).Int32(std::int32_t(members.size()));
    for (const std::string& m : members) Lps(m);
    if (library) Int32(library);
    return *this;
}

// `metadata` is the id of an earlier class record whose layout this object reuses, so only its
// values follow.
NrbfBuilder& NrbfBuilder::ClassWithId(std::int32_t id, std::int32_t metadata) {
    return Byte(1).Int32(id).Int32(metadata);
}

NrbfBuilder& NrbfBuilder::SystemClassArray(std::int32_t id, std::int32_t length,
                                           std::string_view typeName) {
    return Byte(7).Int32(id).Byte(0).Int32(1).Int32(length).Byte(3).Lps(typeName);
}

NrbfBuilder& NrbfBuilder::SingleArray(std::uint8_t record, std::int32_t id, std::int32_t length) {
    return Byte(record).Int32(id).Int32(length);
}

std::string RecordStream::Dictionary(std::string_view v) {
    const std::string lib = "mscorlib, Version=" + std::string(v) +
                            ", Culture=neutral, PublicKeyToken=b77a5c561934e089";
    return "System.Collections.Generic.Dictionary`2[[System.String, " + lib + "],[System.Int32, " +
           lib + "]]";
}

std::string RecordStream::Comparer(std::string_view v) {
    return "System.Collections.Generic.GenericEqualityComparer`1[[System.String, mscorlib, "
           "Version=" +
           std::string(v) + ", Culture=neutral, PublicKeyToken=b77a5c561934e089]]";
}

std::string RecordStream::Pair(std::string_view v) {
    const std::string lib = "mscorlib, Version=" + std::string(v) +
                            ", Culture=neutral, PublicKeyToken=b77a5c561934e089";
    return "System.Collections.Generic.KeyValuePair`2[[System.String, " + lib +
           "],[System.Int32, " + lib + "]]";
}

std::vector<Member> RecordStream::RecordMembers() {
    return {{"id", 's'},
            {"coins", 'i'},
            {"equipmentId", 's'},
            {"bestscore", 'f'},
            {"bestKill", 'f'},
            {"TotalKill", 'f'},
            {"purchaseRecord", 'c', Dictionary()},
            {"projectileRecord", 'c', Dictionary()}};
}

std::vector<Member> RecordStream::DictionaryMembers(bool withPairs) {
    std::vector<Member> m = {{"Version", 'i'}, {"Comparer", 'c', Comparer()}, {"HashSize", 'i'}};
    if (withPairs) m.push_back({"KeyValuePairs", 'c', Pair() + "[]"});
    return m;
}

NrbfBuilder RecordStream::Head() {
    NrbfBuilder b;
    b.Header().Library(2, "ArenaGame, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null");
    b.TypedClass(1, "PlayerData", RecordMembers(), 2);
    return b;
}

// Must follow the order of RecordMembers, since bare numbers carry no tag to tell them apart. 5
// and 6 are forward references, met later by EmptyDictionaries.
NrbfBuilder& RecordStream::DefaultValues(NrbfBuilder& b) {
    return b.String(3, "000000")
        .Int32(2000)
        .String(4, "ie00")
        .Single(0)
        .Single(0)
        .Single(0)
        .Ref(5)
        .Ref(6);
}

NrbfBuilder& RecordStream::EmptyDictionaries(NrbfBuilder& b) {
    b.TypedClass(5, Dictionary(), DictionaryMembers(false), 0).Int32(0).Ref(7).Int32(0);
    // Borrows the layout of 5, so it has to come after it.
    b.ClassWithId(6, 5).Int32(0).Ref(7).Int32(0);
    return b.TypedClass(7, Comparer(), {}, 0);
}

Bytes RecordStream::Default() {
    NrbfBuilder b = Head();
    DefaultValues(b);
    EmptyDictionaries(b);
    return b.End().Take();
}

}  // namespace arena::test
