/*
 * Appends values to a growing byte vector, lowest byte first.
 */
#include "game/record/nrbf/ByteWriter.h"

#include <bit>

namespace arena::game::nrbf {

void ByteWriter::Int32(std::int32_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) Byte(std::uint8_t(v >> shift));
}

void ByteWriter::Single(float value) {
    Int32(std::bit_cast<std::int32_t>(value));
}

void ByteWriter::LengthPrefixedString(std::string_view text) {
    auto length = static_cast<std::uint32_t>(text.size());
    // Seven bits go out per turn, with the top bit meaning that more follow: 300 is written as AC
    // 02, and 127 as the single byte 7F.
    for (; length >= 0x80; length >>= 7) Byte(std::uint8_t(length | 0x80));
    Byte(std::uint8_t(length));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
}

}  // namespace arena::game::nrbf
