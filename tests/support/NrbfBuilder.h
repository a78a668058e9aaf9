#pragma once
// Builds MS-NRBF streams record by record, so tests can write what other writers (or damaged
// files) contain without going through the game's own writer.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace arena::test {

using Bytes = std::vector<std::uint8_t>;

/// One member of a class record with types: 's' string, 'i' Int32, 'f' Single, 'L' Int64,
/// 'c' system class (typeName), 'o' object.
struct Member {
    std::string name;
    char type = 'o';
    std::string typeName;
};

class NrbfBuilder {
public:
    NrbfBuilder& Byte(std::uint8_t value);
    NrbfBuilder& Int32(std::int32_t value);
    NrbfBuilder& Single(float value);
    NrbfBuilder& Lps(std::string_view text);
    NrbfBuilder& Raw(const Bytes& bytes);

    NrbfBuilder& Header(std::int32_t root = 1, std::int32_t major = 1);
    NrbfBuilder& Library(std::int32_t id, std::string_view name);
    NrbfBuilder& String(std::int32_t id, std::string_view text);
    NrbfBuilder& Ref(std::int32_t id);
    NrbfBuilder& Null();
    NrbfBuilder& NullRun(std::uint8_t count);
    NrbfBuilder& End();
    NrbfBuilder& Int32Typed(std::int32_t value);
    NrbfBuilder& SingleTyped(float value);
    /// ClassWithMembersAndTypes, or SystemClassWithMembersAndTypes when library is 0.
    NrbfBuilder& TypedClass(std::int32_t id, std::string_view name,
                            const std::vector<Member>& members, std::int32_t library);
    /// ClassWithMembers, or SystemClassWithMembers when library is 0.
    NrbfBuilder& UntypedClass(std::int32_t id, std::string_view name,
                              const std::vector<std::string>& members, std::int32_t library);
    NrbfBuilder& ClassWithId(std::int32_t id, std::int32_t metadata);
    /// BinaryArray of rank 1 whose elements are the system class typeName.
    NrbfBuilder& SystemClassArray(std::int32_t id, std::int32_t length, std::string_view typeName);
    /// ArraySingleObject, ArraySingleString (record 16, 17) header.
    NrbfBuilder& SingleArray(std::uint8_t record, std::int32_t id, std::int32_t length);

    Bytes Take() { return std::move(bytes_); }

private:
    Bytes bytes_;
};

/// Pieces of a record stream as the game writes it, for tests that vary one piece.
struct RecordStream {
    static std::string Dictionary(std::string_view version = "4.0.0.0");
    static std::string Comparer(std::string_view version = "4.0.0.0");
    static std::string Pair(std::string_view version = "4.0.0.0");
    static std::vector<Member> RecordMembers();
    static std::vector<Member> DictionaryMembers(bool withPairs);
    /// Header, library 2, the typed PlayerData class record (id 1).
    static NrbfBuilder Head();
    /// Default member values: strings 3 and 4, dictionaries referenced as 5 and 6.
    static NrbfBuilder& DefaultValues(NrbfBuilder& b);
    /// Dictionaries 5 and 6, never used, sharing comparer 7.
    static NrbfBuilder& EmptyDictionaries(NrbfBuilder& b);
    /// The default record, as the game writes it.
    static Bytes Default();
};

}  // namespace arena::test
