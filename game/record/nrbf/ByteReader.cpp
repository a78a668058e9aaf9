/*
 * Reads numbers and strings from a byte span while moving one offset forward. The reads all end in
 * Bytes, which does the bounds check and the advance, so a failed check throws before the offset
 * moves.
 */
#include "game/record/nrbf/ByteReader.h"

#include "engine/core/Utf8.h"
#include "game/record/RecordFormatError.h"

namespace arena::game::nrbf {

void ByteReader::Fail(const std::string& reason) const {
    FailAt(offset_, reason);
}

void ByteReader::FailAt(std::size_t offset, const std::string& reason) {
    throw RecordFormatError(offset, reason);
}

std::string_view ByteReader::Bytes(std::size_t n) {
    if (n > Remaining())
        Fail("truncated: " + std::to_string(n) + " bytes needed, " + std::to_string(Remaining()) +
             " left");
    auto first = reinterpret_cast<const char*>(bytes_.data() + offset_);
    offset_ += n;
    return {first, n};
}

std::uint8_t ByteReader::Byte() {
    return static_cast<std::uint8_t>(Bytes(1)[0]);
}

std::int32_t ByteReader::Int32() {
    std::string_view b = Bytes(4);
    std::uint32_t v = 0;
    // Goes from the last byte to the first, so 2C 01 00 00 gives 300 on a host of either byte
    // order.
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<std::uint8_t>(b[std::size_t(i)]);
    return static_cast<std::int32_t>(v);
}

std::uint32_t ByteReader::SevenBitLength() {
    const std::size_t start = offset_;
    std::uint32_t value = 0;
    for (int shift = 0; shift < 35; shift += 7) {
        const std::uint8_t b = Byte();
        // The fifth byte supplies bits 28 to 30. A value above 7 would set bit 31 or ask for a
        // sixth byte. For a shorter case, AC 02 gives 44 + (2 << 7) = 300.
        if (shift == 28 && b > 0x07) FailAt(start, "string length overflows 31 bits");
        value |= std::uint32_t(b & 0x7F) << shift;
        if ((b & 0x80) == 0) return value;
    }
    FailAt(start, "string length overflows 31 bits");
}

std::string ByteReader::LengthPrefixedString() {
    const std::uint32_t length = SevenBitLength();
    const std::size_t start = offset_;
    std::string text(Bytes(length));
    if (!Utf8::IsValid(text)) FailAt(start, "string is not valid UTF-8");
    return text;
}

}  // namespace arena::game::nrbf
