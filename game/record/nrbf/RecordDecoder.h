#pragma once
// Turns a parsed stream into a PlayerData. Only the record, its two dictionaries, their
// comparer and their key/value pairs are ever materialised; every other object in the stream
// is left as inert data. Depth is fixed by the record's shape, whatever the input.

#include "game/record/PlayerData.h"
#include "game/record/nrbf/NrbfGraph.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace arena::game::nrbf {

class RecordDecoder {
public:
    /// Throws RecordFormatError when the graph is not a player record.
    static PlayerData Decode(const Graph& graph);

private:
    using Members = std::unordered_map<std::string_view, const Value*>;

    explicit RecordDecoder(const Graph& graph) : graph_(graph) {}

    PlayerData Record() const;
    RecordDictionary Dictionary(const Value& value, std::string_view member,
                                const Object& owner) const;
    void OnlyDictionaryMembers(const Object& dictionary, std::string_view member) const;
    std::vector<RecordDictionary::Pair> PairsAddingUp(const Members& members,
                                                      std::int32_t hashSize,
                                                      const Object& dictionary,
                                                      std::string_view member) const;
    void Comparer(const Value& value, const Object& dictionary) const;
    std::vector<RecordDictionary::Pair> Pairs(const Value* value, const Object& dictionary) const;
    void CheckPairArray(const Object& array) const;
    RecordDictionary::Pair Pair(const Value& value, const Object& array) const;

    Members MembersOf(const Object& object) const;
    const Value& Required(const Members& members, std::string_view name, const Object& owner) const;
    std::string String(const Value& value, std::string_view member, const Object& owner) const;
    std::int32_t Int32(const Value& value, std::string_view member, const Object& owner) const;
    float Single(const Value& value, std::string_view member, const Object& owner) const;
    const Object* Referenced(const Value& value) const;
    const ClassLayout& LayoutOf(const Object& object) const;
    bool InMscorlib(const ClassLayout& layout) const;
    std::string Describe(const Object& object) const;

    const Graph& graph_;
};

}  // namespace arena::game::nrbf
