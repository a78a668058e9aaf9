#pragma once
// Reads a whole MS-NRBF stream into a Graph. Iterative (an explicit stack of open objects),
// so no input can deepen recursion; every record is checked as it is read.

#include "game/record/nrbf/ByteReader.h"
#include "game/record/nrbf/NrbfGraph.h"

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace arena::game::nrbf {

class NrbfParser {
public:
    /// Parses bytes; throws RecordFormatError for anything that is not one well-formed stream.
    static Graph Parse(std::span<const std::uint8_t> bytes);

private:
    /// An object whose member or element slots are still being read.
    struct Frame {
        std::uint32_t object = 0;
        std::int64_t filled = 0;
        std::int64_t total = 0;
    };
    /// What the next slot of the innermost open object accepts.
    struct Slot {
        bool inlinePrimitive = false;
        PrimitiveType primitive = PrimitiveType::Null;
        bool stringOnly = false;
    };

    explicit NrbfParser(std::span<const std::uint8_t> bytes) : in_(bytes) {}

    void Header();
    void Run();
    bool Step();
    void Record(std::size_t start, RecordType type);
    void ReadInlinePrimitive(const Slot& slot);
    Slot NextSlot() const;

    void Library();
    void StringRecord(std::size_t start);
    void ClassRecord(std::size_t start, RecordType type);
    void ClassWithId(std::size_t start);
    void ArrayRecord(std::size_t start, RecordType type);
    void BinaryArray(std::size_t start);
    std::int64_t ElementCount(std::int32_t rank);
    bool ZeroBased(std::int32_t rank);
    void OpenArray(std::int32_t id, Object array);
    void Reference(std::size_t start);
    void Nulls(std::size_t start, std::int64_t count);
    void TypedPrimitive(std::size_t start);

    ClassLayout ClassInfo(RecordType type);
    void MemberTypes(ClassLayout& layout);
    MemberType AdditionalInfo(BinaryType binary);
    BinaryType ReadBinaryType();
    PrimitiveType ReadPrimitiveType();
    std::int32_t KnownLibrary();
    Value Primitive(PrimitiveType type);
    void SkipPrimitives(PrimitiveType type, std::int64_t count);

    std::uint32_t Register(std::int32_t id, Object object);
    void Open(std::uint32_t object, std::int64_t total);
    void Fill(Value value, std::int64_t slots = 1);
    void RequireSlot(std::size_t start, const char* record) const;
    void CheckReferences() const;

    ByteReader in_;
    Graph graph_;
    std::vector<Frame> open_;
    std::vector<std::pair<std::int32_t, std::size_t>> references_;
};

}  // namespace arena::game::nrbf
