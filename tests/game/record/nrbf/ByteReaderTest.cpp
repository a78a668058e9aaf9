#include "game/record/nrbf/ByteReader.h"

#include "game/record/RecordFormatError.h"
#include "game/record/nrbf/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace arena::game::nrbf {
namespace {

TEST(Utf8, AcceptsWellFormedTextOnly) {
    struct Case {
        std::string text;
        bool valid;
    };
    const std::vector<Case> cases = {
        {"", true},
        {"手槍 ie00", true},
        {"\xF0\x9F\x94\xAB", true},       // U+1F52B, four bytes
        {"\xF4\x8F\xBF\xBF", true},       // U+10FFFF, the last code point
        {"\xC3", false},                  // cut short
        {"\xC3\x28", false},              // bad continuation
        {"\xC0\xAF", false},              // overlong '/'
        {"\xE0\x80\xAF", false},          // overlong, three bytes
        {"\xED\xA0\x80", false},          // surrogate U+D800
        {"\xF4\x90\x80\x80", false},      // past U+10FFFF
        {"\xF8\x88\x80\x80\x80", false},  // five-byte form
        {"\x80", false},                  // lone continuation
    };
    for (const Case& c : cases) EXPECT_EQ(Utf8::IsValid(c.text), c.valid) << c.text;
}

TEST(ByteReader, SevenBitLengthsUpToThirtyOneBits) {
    struct Case {
        std::vector<std::uint8_t> bytes;
        std::int64_t length;  // -1: overflow
    };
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
    EXPECT_EQ(string.Offset(), 1u);
    ByteReader ints{std::span(bytes).first(3)};
    EXPECT_THROW(ints.Int32(), RecordFormatError);
}

}  // namespace
}  // namespace arena::game::nrbf
