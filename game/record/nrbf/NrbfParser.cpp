/*
 * Turns a serialised stream into a Graph in one forward pass. Parse reads the header, then Run
 * repeats Step, which closes a full frame, reads an inline primitive or passes one record to
 * Record. Objects that still wait for values sit on the open_ stack, so nested data needs no
 * recursion, and the top frame decides how the next bytes are read. Register stores an object and
 * fills its parent's slot; Open then makes it the top frame. References may point forward, so they
 * are collected and checked after the pass.
 */
#include "game/record/nrbf/NrbfParser.h"

#include "engine/core/Utf8.h"

#include <fmt/format.h>

#include <limits>

namespace arena::game::nrbf {
namespace {

constexpr std::int64_t kMaxElements = std::numeric_limits<std::int32_t>::max();

// Byte size of a fixed-size primitive; 0 for Char and Decimal, whose size varies.
std::size_t FixedSize(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean:
        case PrimitiveType::Byte:
        case PrimitiveType::SByte:
            return 1;
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16:
            return 2;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single:
            return 4;
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::Double:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime:
            return 8;
        default:
            return 0;
    }
}

// The records allowed while a string slot is next. A library is among them because it fills no
// slot: it may stand before the record that does.
bool IsStringSlotRecord(RecordType type) {
    switch (type) {
        case RecordType::BinaryObjectString:
        case RecordType::MemberReference:
        case RecordType::ObjectNull:
        case RecordType::ObjectNullMultiple:
        case RecordType::ObjectNullMultiple256:
        case RecordType::BinaryLibrary:
            return true;
        default:
            return false;
    }
}

Value ReferenceTo(std::int32_t id) {
    return Value{Value::Kind::Reference, PrimitiveType::Null, id};
}

}  // namespace

Graph NrbfParser::Parse(std::span<const std::uint8_t> bytes) {
    NrbfParser parser(bytes);
    parser.Header();
    parser.Run();
    parser.CheckReferences();
    return std::move(parser.graph_);
}

void NrbfParser::Header() {
    if (in_.Byte() != std::uint8_t(RecordType::SerializedStreamHeader))
        ByteReader::FailAt(0, "not a serialisation stream (no header record)");
    // The root id is stored as read; whether an object with that id exists is not checked in this
    // parser.
    graph_.rootId = in_.Int32();
    in_.Int32();  // header id: unused by object graphs
    const std::int32_t major = in_.Int32();
    const std::int32_t minor = in_.Int32();
    if (major != 1 || minor != 0)
        ByteReader::FailAt(0, fmt::format("unsupported stream version {}.{}", major, minor));
}

void NrbfParser::Run() {
    while (Step()) {
    }
    if (!in_.AtEnd()) in_.Fail("trailing bytes after the end of the stream");
}

// Reads one slot value or one record; returns false after the message end.
bool NrbfParser::Step() {
    // One full frame is closed per step. Its parent may be full as well, when the object was its
    // last value, and the next step then closes that one. The parent's slot was already filled
    // when the object was registered.
    if (!open_.empty() && open_.back().filled == open_.back().total) {
        open_.pop_back();
        return true;
    }
    if (!open_.empty()) {
        const Slot slot = NextSlot();
        // An inline primitive has no record byte in front, so this must be settled before a byte
        // is read as a record type.
        if (slot.inlinePrimitive) {
            Fill(Primitive(slot.primitive));
            return true;
        }
    }
    const std::size_t start = in_.Offset();
    const auto type = RecordType(in_.Byte());
    if (type != RecordType::MessageEnd) {
        Record(start, type);
        return true;
    }
    if (!open_.empty()) ByteReader::FailAt(start, "stream ends inside an object");
    return false;
}

void NrbfParser::Record(std::size_t start, RecordType type) {
    // Tested before the body is read, so a wrong record is reported by its kind and not by some
    // later error inside it.
    if (!open_.empty() && NextSlot().stringOnly && !IsStringSlotRecord(type))
        ByteReader::FailAt(start,
                           fmt::format("a string slot holds a record of kind {}", int(type)));
    switch (type) {
        case RecordType::BinaryLibrary:
            return Library();
        case RecordType::BinaryObjectString:
            return StringRecord(start);
        case RecordType::ClassWithId:
            return ClassWithId(start);
        case RecordType::SystemClassWithMembers:
        case RecordType::ClassWithMembers:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes:
            return ClassRecord(start, type);
        case RecordType::BinaryArray:
            return BinaryArray(start);
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString:
            return ArrayRecord(start, type);
        case RecordType::MemberReference:
            return Reference(start);
        case RecordType::ObjectNull:
            return Nulls(start, 1);
        case RecordType::ObjectNullMultiple256:
            // Checked before the count is read, so a misplaced run is reported as misplaced even
            // if its count is cut off.
            RequireSlot(start, "null run");
            return Nulls(start, in_.Byte());
        case RecordType::ObjectNullMultiple:
            RequireSlot(start, "null run");
            return Nulls(start, in_.Int32());
        case RecordType::MemberPrimitiveTyped:
            return TypedPrimitive(start);
        case RecordType::SerializedStreamHeader:
            ByteReader::FailAt(start, "a second stream header");
        case RecordType::MethodCall:
        case RecordType::MethodReturn:
            ByteReader::FailAt(start, "a remoting call record in a saved record");
        default:
            ByteReader::FailAt(start, fmt::format("unknown record kind {}", int(type)));
    }
}

NrbfParser::Slot NrbfParser::NextSlot() const {
    const Frame& frame = open_.back();
    const Object& object = graph_.objects[frame.object];
    // Arrays of primitives open no frame, so an element slot here holds a record and never an
    // inline value.
    if (object.kind == Object::Kind::Array)
        return Slot{false, PrimitiveType::Null, object.element.binary == BinaryType::String};
    const ClassLayout& layout = graph_.layouts[object.layout];
    // Without declared types each member arrives as a record of its own, a primitive as
    // MemberPrimitiveTyped.
    if (layout.types.empty()) return Slot{};
    // The index is in range because Step closes a full frame before it asks for the next slot.
    const MemberType& type = layout.types[std::size_t(frame.filled)];
    return Slot{type.binary == BinaryType::Primitive, type.primitive,
                type.binary == BinaryType::String};
}

void NrbfParser::Library() {
    const std::size_t start = in_.Offset();
    const std::int32_t id = in_.Int32();
    std::string name = in_.LengthPrefixedString();
    if (!graph_.libraries.emplace(id, std::move(name)).second)
        ByteReader::FailAt(start, fmt::format("duplicate library id {}", id));
}

void NrbfParser::StringRecord(std::size_t start) {
    const std::int32_t id = in_.Int32();
    Object object{Object::Kind::String, start};
    object.text = in_.LengthPrefixedString();
    Register(id, std::move(object));
}

void NrbfParser::ClassRecord(std::size_t start, RecordType type) {
    const std::int32_t id = in_.Int32();
    ClassLayout layout = ClassInfo(type);
    Object object{Object::Kind::Class, start};
    // The size before the push is the index the new layout will get.
    object.layout = std::uint32_t(graph_.layouts.size());
    // Counted here because the next line moves the layout away.
    const auto members = std::int64_t(layout.members.size());
    graph_.layouts.push_back(std::move(layout));
    // Register must run before Open: it fills the slot of the current top frame, which has to be
    // the parent and not the new object itself.
    Open(Register(id, std::move(object)), members);
}

void NrbfParser::ClassWithId(std::size_t start) {
    const std::int32_t id = in_.Int32();
    const std::size_t metaStart = in_.Offset();
    const std::int32_t metadataId = in_.Int32();
    const Object* meta = graph_.Find(metadataId);
    // The id names an earlier object, not a layout. That object may itself come from a ClassWithId
    // record, since it carries a layout index as well.
    if (!meta || meta->kind != Object::Kind::Class)
        ByteReader::FailAt(metaStart, fmt::format("class metadata {} is not defined", metadataId));
    Object object{Object::Kind::Class, start};
    object.layout = meta->layout;
    const auto members = std::int64_t(graph_.layouts[object.layout].members.size());
    Open(Register(id, std::move(object)), members);
}

ClassLayout NrbfParser::ClassInfo(RecordType type) {
    ClassLayout layout;
    layout.name = in_.LengthPrefixedString();
    const std::int32_t count = in_.Int32();
    if (count < 0) in_.Fail(fmt::format("negative member count {}", count));
    // The names are added as they are read, with no space reserved from the count, so a huge
    // claimed count ends in a truncation error and not in a huge allocation.
    for (std::int32_t i = 0; i < count; ++i) layout.members.push_back(in_.LengthPrefixedString());
    const bool typed = type == RecordType::SystemClassWithMembersAndTypes ||
                       type == RecordType::ClassWithMembersAndTypes;
    // The stream holds names, then types, then the library id, so these reads cannot change
    // places.
    if (typed) MemberTypes(layout);
    layout.system = type == RecordType::SystemClassWithMembers ||
                    type == RecordType::SystemClassWithMembersAndTypes;
    if (!layout.system) layout.libraryId = KnownLibrary();
    // Running totals let Nulls test a whole run with one comparison. Members Int32, String, Single
    // give 0, 1, 1, 2. A layout without types keeps just the first 0.
    layout.primitivesUpTo.assign(1, 0);
    for (const MemberType& t : layout.types)
        layout.primitivesUpTo.push_back(layout.primitivesUpTo.back() +
                                        (t.binary == BinaryType::Primitive));
    return layout;
}

void NrbfParser::MemberTypes(ClassLayout& layout) {
    layout.types.resize(layout.members.size());  // backed by names already read
    // All the type bytes come first and the extra details follow in a second block, hence two
    // loops.
    for (MemberType& type : layout.types) type.binary = ReadBinaryType();
    for (MemberType& type : layout.types) type = AdditionalInfo(type.binary);
}

MemberType NrbfParser::AdditionalInfo(BinaryType binary) {
    MemberType type{binary};
    if (binary == BinaryType::Primitive || binary == BinaryType::PrimitiveArray)
        type.primitive = ReadPrimitiveType();
    if (binary == BinaryType::SystemClass || binary == BinaryType::Class)
        type.typeName = in_.LengthPrefixedString();
    // The id has to be read to stay in step with the stream; it is checked and then dropped, as
    // MemberType has no place for it.
    if (binary == BinaryType::Class) KnownLibrary();
    return type;
}

BinaryType NrbfParser::ReadBinaryType() {
    const std::uint8_t value = in_.Byte();
    // The byte is already consumed, so the error offset steps back by one to point at it.
    if (value > std::uint8_t(BinaryType::PrimitiveArray))
        ByteReader::FailAt(in_.Offset() - 1, fmt::format("invalid member type {}", value));
    return BinaryType(value);
}

PrimitiveType NrbfParser::ReadPrimitiveType() {
    const std::uint8_t value = in_.Byte();
    // The format leaves 4 unassigned, and the codes after UInt64 stand for null and string, which
    // have no inline value.
    if (value < 1 || value == 4 || value > std::uint8_t(PrimitiveType::UInt64))
        ByteReader::FailAt(in_.Offset() - 1, fmt::format("invalid primitive type {}", value));
    return PrimitiveType(value);
}

std::int32_t NrbfParser::KnownLibrary() {
    const std::size_t start = in_.Offset();
    const std::int32_t id = in_.Int32();
    if (!graph_.libraries.contains(id))
        ByteReader::FailAt(start, fmt::format("library {} is used before it is defined", id));
    return id;
}

void NrbfParser::ArrayRecord(std::size_t start, RecordType type) {
    const std::int32_t id = in_.Int32();
    const std::int32_t length = in_.Int32();
    if (length < 0) in_.Fail(fmt::format("negative array length {}", length));
    Object array{Object::Kind::Array, start};
    array.arrayRecord = type;
    array.length = length;
    array.element.binary = type == RecordType::ArraySingleString   ? BinaryType::String
                           : type == RecordType::ArraySingleObject ? BinaryType::Object
                                                                   : BinaryType::Primitive;
    if (type == RecordType::ArraySinglePrimitive) array.element.primitive = ReadPrimitiveType();
    OpenArray(id, std::move(array));
}

void NrbfParser::BinaryArray(std::size_t start) {
    const std::int32_t id = in_.Int32();
    const std::uint8_t shape = in_.Byte();
    if (shape > std::uint8_t(BinaryArrayType::RectangularOffset))
        in_.Fail(fmt::format("invalid array shape {}", shape));
    const std::int32_t rank = in_.Int32();
    if (rank < 1) in_.Fail(fmt::format("invalid array rank {}", rank));
    Object array{Object::Kind::Array, start};
    array.arrayRecord = RecordType::BinaryArray;
    array.length = ElementCount(rank);
    // ZeroBased also consumes the lower bounds. Shapes below SingleOffset carry none, and the
    // short circuit then leaves the offset at the element type that follows.
    const bool zeroBased = shape < std::uint8_t(BinaryArrayType::SingleOffset) || ZeroBased(rank);
    // Single and SingleOffset shapes are 0 and 3: plain vectors, not jagged nor rectangular.
    array.singleDimension = rank == 1 && zeroBased && shape % 3 == 0;
    array.element = AdditionalInfo(ReadBinaryType());
    OpenArray(id, std::move(array));
}

// Product of the rank lengths, refused past 2^31-1 elements.
std::int64_t NrbfParser::ElementCount(std::int32_t rank) {
    std::int64_t total = 1;
    for (std::int32_t r = 0; r < rank; ++r) {
        const std::int32_t length = in_.Int32();
        if (length < 0) in_.Fail(fmt::format("negative array length {}", length));
        // Both factors are at most 2^31-1, so the product fits in 64 bits before the limit is
        // tested. A zero length makes the total 0, yet the remaining lengths are still read.
        total *= length;
        if (total > kMaxElements) in_.Fail("array has more than 2^31-1 elements");
    }
    return total;
}

bool NrbfParser::ZeroBased(std::int32_t rank) {
    bool zero = true;
    // The read stands on the left of the && so that each bound is consumed even after a nonzero
    // one.
    for (std::int32_t r = 0; r < rank; ++r) zero = in_.Int32() == 0 && zero;
    return zero;
}

// Primitive elements follow inline and are skipped, not kept: no record needs them.
void NrbfParser::OpenArray(std::int32_t id, Object array) {
    // Element type and length are copied out because the array is moved into the graph before they
    // are needed.
    const MemberType element = array.element;
    const std::int64_t length = array.length;
    const bool primitive = element.binary == BinaryType::Primitive;
    Open(Register(id, std::move(array)), primitive ? 0 : length);
    if (primitive) SkipPrimitives(element.primitive, length);
}

void NrbfParser::Reference(std::size_t start) {
    RequireSlot(start, "an object reference");
    const std::int32_t id = in_.Int32();
    // The offset is kept so that a dangling reference can be reported where it stands.
    references_.emplace_back(id, start);
    Fill(ReferenceTo(id));
}

void NrbfParser::Nulls(std::size_t start, std::int64_t count) {
    RequireSlot(start, "a null");
    if (count < 1) ByteReader::FailAt(start, fmt::format("a run of {} nulls", count));
    const Frame& frame = open_.back();
    // Subtracting gives the slots left without any sum that could overflow; a run may end exactly
    // at the last slot but not pass into the parent.
    if (count > frame.total - frame.filled)
        ByteReader::FailAt(start, fmt::format("{} nulls overrun the {} slots left", count,
                                              frame.total - frame.filled));
    const Object& object = graph_.objects[frame.object];
    if (object.kind == Object::Kind::Class) {
        const auto& upTo = graph_.layouts[object.layout].primitivesUpTo;
        const auto first = std::size_t(frame.filled), end = std::size_t(frame.filled + count);
        // Step reads a typed primitive without a record, so a null can reach one only through a
        // run begun in an earlier slot. With String, Int32 the totals are 0, 0, 1, and a run of
        // two from slot 0 compares 1 with 0 and fails. Untyped layouts skip the test, as their
        // single total is never past the end index.
        if (upTo.size() > end && upTo[end] != upTo[first])
            ByteReader::FailAt(start, "a null in a primitive member");
    }
    // The whole run becomes one Value, so a position in values is not always a slot number;
    // readers must add up the counts.
    Fill(Value{Value::Kind::Null, PrimitiveType::Null, std::int32_t(count)}, count);
}

void NrbfParser::TypedPrimitive(std::size_t start) {
    RequireSlot(start, "a primitive value");
    Fill(Primitive(ReadPrimitiveType()));
}

Value NrbfParser::Primitive(PrimitiveType type) {
    Value value{Value::Kind::Primitive, type};
    const std::size_t start = in_.Offset();
    if (type == PrimitiveType::Decimal) {
        in_.LengthPrefixedString();  // decimal text; never needed by a record
    } else if (type == PrimitiveType::Char) {
        const std::uint8_t lead = in_.Byte();
        // The first byte of a UTF-8 sequence tells its length, so the rest can be fetched before
        // the whole is validated. As with Decimal, the text is checked and dropped, and bits stays
        // 0.
        const std::size_t n = Utf8::LeadLength(lead);
        std::string sequence(1, char(lead));
        if (n > 1) sequence += in_.Bytes(n - 1);
        if (n == 0 || !Utf8::IsValid(sequence))
            ByteReader::FailAt(start, "a character is not valid UTF-8");
    } else {
        const std::string_view bytes = in_.Bytes(FixedSize(type));
        // Runs from the last byte down, as the first is the lowest. Nothing is sign-extended: an
        // Int16 of -1 gives 0xFFFF.
        for (std::size_t i = bytes.size(); i-- > 0;)
            value.bits = (value.bits << 8) | static_cast<std::uint8_t>(bytes[i]);
    }
    return value;
}

void NrbfParser::SkipPrimitives(PrimitiveType type, std::int64_t count) {
    if (const std::size_t size = FixedSize(type)) {
        // A single bounds check covers the whole block, however many elements it has.
        in_.Skip(std::size_t(count) * size);
        return;
    }
    // Elements of varying size must be decoded to find their ends. Each takes at least one byte,
    // so a false count stops at the end of the input.
    for (std::int64_t i = 0; i < count; ++i) Primitive(type);
}

std::uint32_t NrbfParser::Register(std::int32_t id, Object object) {
    if (graph_.byId.contains(id))
        ByteReader::FailAt(object.offset, fmt::format("duplicate object id {}", id));
    // Frames and the id map hold this index and not a pointer, because the vector may move its
    // objects as it grows.
    const auto index = std::uint32_t(graph_.objects.size());
    graph_.byId.emplace(id, index);
    graph_.objects.push_back(std::move(object));
    if (!open_.empty()) Fill(ReferenceTo(id));  // an object written inline fills its slot
    return index;
}

void NrbfParser::Open(std::uint32_t object, std::int64_t total) {
    // An object without slots is complete at once and needs no frame.
    if (total > 0) open_.push_back(Frame{object, 0, total});
}

// Needs an open frame, which callers ensure. One value is stored while filled moves by slots,
// which exceeds 1 for a run of nulls.
void NrbfParser::Fill(Value value, std::int64_t slots) {
    Frame& frame = open_.back();
    graph_.objects[frame.object].values.push_back(value);
    frame.filled += slots;
}

void NrbfParser::RequireSlot(std::size_t start, const char* record) const {
    if (open_.empty()) ByteReader::FailAt(start, fmt::format("{} outside any object", record));
}

void NrbfParser::CheckReferences() const {
    // Runs after the pass because an object may be referenced before its own record appears, as
    // happens when objects point at each other.
    for (const auto& [id, offset] : references_)
        if (!graph_.Find(id))
            ByteReader::FailAt(
                offset, fmt::format("reference to object {}, which is not in the stream", id));
}

}  // namespace arena::game::nrbf
