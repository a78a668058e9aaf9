#pragma once
// Writes a PlayerData as the object graph a .NET Framework BinaryFormatter writes for it:
// header, our library, the record class with typed members, its strings inline, both
// dictionaries, their shared comparer, their pair arrays, message end. Ids are given in
// writing order, nested structs get negative ids, a class layout seen before is written as a
// ClassWithId and a string seen before as a reference.

#include "game/record/PlayerData.h"
#include "game/record/nrbf/ByteWriter.h"
#include "game/record/nrbf/NrbfGraph.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace arena::game::nrbf {

class RecordEncoder {
public:
    static std::vector<std::uint8_t> Encode(const PlayerData& data);

private:
    struct SystemLayout {
        std::string name;
        std::vector<std::string> members;
        std::vector<MemberType> types;
        bool operator==(const SystemLayout&) const = default;
    };
    struct Written {
        std::int32_t id;
        SystemLayout layout;
    };

    void Header();
    void RecordClass();
    void RecordMembers(const PlayerData& data, std::int32_t& purchase, std::int32_t& projectile);
    void Dictionary(std::int32_t id, const RecordDictionary& dictionary, std::int32_t& pairs);
    void ComparerRecord();
    void PairArray(std::int32_t id, const RecordDictionary& dictionary);
    void ClassHeader(std::int32_t id, const SystemLayout& layout);
    void MemberTypeInfo(const std::vector<MemberType>& types);
    void String(std::string_view text);
    void Reference(std::int32_t id);

    ByteWriter out_;
    std::int32_t nextId_ = 1;
    std::int32_t comparerId_ = 0;
    std::unordered_map<std::string, std::int32_t> strings_;
    std::unordered_map<std::string, Written> layouts_;
};

}  // namespace arena::game::nrbf
