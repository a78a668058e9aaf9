/*
 * Checks that ByteReader decodes lengths of up to 31 bits and throws RecordFormatError rather than
 * read beyond its bytes.
 */
#include "game/record/nrbf/ByteReader.h"

#include "game/record/RecordFormatError.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace arena::game::nrbf {
namespace {

TEST(ByteReader, SevenBitLengthsUpToThirtyOneBits) {
    struct Case {
        std::vector<std::uint8_t> bytes;
        std::int64_t length;  // -1: overflow
    };
    // Seven bits per byte, lowest first: 0x80 0x01 is 0 + 1 * 128. A fifth byte of 0x07 fills bits
    // 28 to 30, while 0x08 would set bit 31.
    const std::vector<Case> cases = {
        {{0x00}, 0},
        {{0x7F}, 127},
        {{0x80, 0x01}, 128},
        {{0xFF, 0xFF, 0xFF, 0xFF, 0x07}, 0x7FFFFFFF},
        {{0x80, 0x80, 0x80, 0x80, 0x08}, -1},
        {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}, -1},
    };
    for (const Case& c : cases) {
        ByteReader in(c.bytes);
        if (c.length < 0) {
            EXPECT_THROW(in.SevenBitLength(), RecordFormatError);
            continue;
        }
        EXPECT_EQ(in.SevenBitLength(), std::uint32_t(c.length));
        EXPECT_TRUE(in.AtEnd());
    }
}

TEST(ByteReader, NeverReadsPastTheEnd) {
    const std::vector<std::uint8_t> bytes = {0x06, 'a', 'b', 'c', 'd', 'e'};
    ByteReader string(bytes);
    EXPECT_THROW(string.LengthPrefixedString(), RecordFormatError);  // claims 6, 5 are there
    // The length byte has been consumed, but none of the string.
    EXPECT_EQ(string.Offset(), 1u);
    // Three bytes are one too few for an Int32.
    ByteReader ints{std::span(bytes).first(3)};
    EXPECT_THROW(ints.Int32(), RecordFormatError);
}

}  // namespace
}  // namespace arena::game::nrbf
