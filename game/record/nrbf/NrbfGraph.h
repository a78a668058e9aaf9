#pragma once
// A decoded MS-NRBF stream as plain data: objects by id, class layouts, libraries. Nothing in
// it is a live type; names are only compared.

#include "game/record/nrbf/NrbfTypes.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace arena::game::nrbf {

/// Declared type of one member (or of the elements of an array).
struct MemberType {
    BinaryType binary = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::Null;  // for Primitive and PrimitiveArray
    std::string typeName;                           // for SystemClass and Class
    bool operator==(const MemberType&) const = default;
};

/// Member names and types shared by every object of one class record (and its ClassWithId).
struct ClassLayout {
    std::string name;
    std::vector<std::string> members;
    std::vector<MemberType> types;              // empty when the record carried no types
    std::vector<std::uint32_t> primitivesUpTo;  // primitive members among the first i
    bool system = false;                        // a System* record: the class lives in mscorlib
    std::int32_t libraryId = 0;
};

/// One member or element slot. A null run stands for `count` consecutive null slots.
struct Value {
    enum class Kind : std::uint8_t { Null, Primitive, Reference };
    Kind kind = Kind::Null;
    PrimitiveType type = PrimitiveType::Null;
    std::int32_t idOrCount = 1;  // referenced id, or slots covered by a null
    std::uint64_t bits = 0;      // little-endian value of a fixed-size primitive
};

struct Object {
    enum class Kind : std::uint8_t { String, Class, Array };
    Kind kind = Kind::String;
    std::size_t offset = 0;    // where its record starts, for messages
    std::string text;          // String
    std::uint32_t layout = 0;  // Class
    RecordType arrayRecord = RecordType::ArraySingleObject;  // Array
    MemberType element;                                      // Array
    bool singleDimension = true;                             // Array: rank 1, lower bound 0
    std::int64_t length = 0;                                 // Array: element count
    std::vector<Value> values;  // Class members / Array elements (not kept for primitives)
};

struct Graph {
    std::int32_t rootId = 0;
    std::vector<Object> objects;
    std::unordered_map<std::int32_t, std::uint32_t> byId;
    std::vector<ClassLayout> layouts;
    std::unordered_map<std::int32_t, std::string> libraries;

    const Object* Find(std::int32_t id) const {
        auto it = byId.find(id);
        return it == byId.end() ? nullptr : &objects[it->second];
    }
};

}  // namespace arena::game::nrbf
