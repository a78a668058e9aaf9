/*
 * Checks UTF-8 counting, cutting, cleaning and validation against tables of text, both well-formed
 * and broken. Length and Truncate work in characters and count each byte of a broken sequence as
 * one, so they also give a defined result for bad input. Sanitise puts U+FFFD in place of each
 * such byte and drops control characters, while IsValid just judges the text.
 */
#include "engine/core/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace arena {
namespace {

struct Utf8Case {
    // Becomes part of the GoogleTest test name, so it must be unique and hold letters, digits or
    // underscores.
    const char* name;
    std::string text;
    std::size_t length;
    std::string firstTwo;
    std::string sanitised;
};

class Utf8Text : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Text, CountsCutsAndCleansByCharacter) {
    const Utf8Case& c = GetParam();
    EXPECT_EQ(Utf8::Length(c.text), c.length);
    EXPECT_EQ(Utf8::Truncate(c.text, 2), c.firstTwo);
    EXPECT_EQ(Utf8::Sanitise(c.text), c.sanitised);
}

// FourByte is five bytes but two characters, so a cut at two keeps it whole. Overlong has two bad
// bytes and '!', so its length is 3 and cleaning gives two U+FFFD before the '!'. In
// ControlCharacters the newline and DEL count towards the length of 4, yet cleaning removes them.
INSTANTIATE_TEST_SUITE_P(
    Core, Utf8Text,
    ::testing::Values(Utf8Case{"Ascii", "Abc", 3, "Ab", "Abc"},
                      Utf8Case{"Chinese", "小明你好", 4, "小明", "小明你好"},
                      Utf8Case{"Mixed", "a小b", 3, "a小", "a小b"},
                      Utf8Case{"FourByte", "\xF0\x9F\x98\x80x", 2, "\xF0\x9F\x98\x80x",
                               "\xF0\x9F\x98\x80x"},
                      Utf8Case{"CutSequence", "a\xE5\xB0", 3, "a\xE5", "a\xEF\xBF\xBD\xEF\xBF\xBD"},
                      Utf8Case{"Overlong", "\xC0\xAF!", 3, "\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD!"},
                      Utf8Case{"Surrogate", "\xED\xA0\x80", 3, "\xED\xA0",
                               "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
                      Utf8Case{"ControlCharacters", "a\nb\x7F", 4, "a\n", "ab"}),
    [](const auto& info) { return info.param.name; });

TEST(Utf8, IsValidAcceptsWellFormedTextOnly) {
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
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8::IsValid(c.text), c.valid) << c.text;
        // Cleaning changes exactly the text that is not well-formed (none holds a control).
        EXPECT_EQ(Utf8::Sanitise(c.text) == c.text, c.valid) << c.text;
    }
}

TEST(Utf8, LeadLengthIsZeroForEveryByteNoCharacterStartsWith) {
    // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would
    // not end.
    for (int b = 0; b < 256; ++b) {
        const auto lead = static_cast<unsigned char>(b);
        // 0x80 to 0xBF are continuation bytes, 0xC0 and 0xC1 could start only overlong forms, and
        // anything from 0xF5 up would lie past U+10FFFF.
        const bool starts = b < 0x80 || (b >= 0xC2 && b <= 0xF4);
        EXPECT_EQ(Utf8::LeadLength(lead) != 0, starts) << b;
    }
}

}  // namespace
}  // namespace arena
