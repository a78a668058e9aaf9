/*
 * Checks how marked-up text is split into styled runs, and how the Text widget uses the result.
 * Each case parses one string and compares the runs in order, field by field, with the expected
 * ones. A tag counts only if it is known, has a valid value and is closed in proper nesting;
 * otherwise it stays in the output as ordinary text.
 */
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace arena::test {
namespace {

constexpr Color kBase{1, 1, 1, 1};
// Written as hex bytes over 255 because colours are compared exactly; rounded decimals could miss
// by a bit.
constexpr Color kRed{0xE5 / 255.0f, 0x32 / 255.0f, 0x1B / 255.0f, 1};
constexpr Color kGreen{0, 1, 0, 1};

/// A run written as text plus what differs from the base style: "c" red, "g" green, "b", "i", size.
struct Expected {
    std::string text;
    Color color = kBase;
    bool bold = false, italic = false;
    // Has to equal the size a default TextStyle carries, since the test overrides only the base
    // colour.
    int size = 14;
};

struct ParseCase {
    const char* name;
    const char* input;
    std::vector<Expected> runs;
};

class RichTextParsing : public ::testing::TestWithParam<ParseCase> {};

TEST_P(RichTextParsing, SplitsIntoStyledRuns) {
    const ParseCase& c = GetParam();
    TextStyle base;
    base.color = kBase;
    std::vector<TextRun> runs = RichText::Parse(c.input, base);
    // The count is asserted before the loop, which indexes both lists by the same position.
    ASSERT_EQ(runs.size(), c.runs.size()) << c.input;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].text, c.runs[i].text) << i;
        EXPECT_EQ(runs[i].style.color, c.runs[i].color) << i << " " << runs[i].text;
        EXPECT_EQ(runs[i].style.bold, c.runs[i].bold) << i;
        EXPECT_EQ(runs[i].style.italic, c.runs[i].italic) << i;
        EXPECT_EQ(runs[i].style.size, c.runs[i].size) << i;
    }
}

// In the crossed case, </b> arrives while the colour is still open and so cannot close the bold.
// The colour pairs up, both bold tags stay as text, and the result is a plain "<b>" and a green
// "x</b>". Rejected tags also join the text around them, so "x</color>y" remains a single run.
INSTANTIATE_TEST_SUITE_P(
    Ui, RichTextParsing,
    ::testing::Values(
        ParseCase{"Plain", "傷害提升", {{"傷害提升"}}}, ParseCase{"Empty", "", {}},
        ParseCase{"WholeTextColoured", "<color=#E5321B>需要 30 個</color>", {{"需要 30 個", kRed}}},
        ParseCase{"ColouredMiddle", "a<color=#00FF00>b</color>c", {{"a"}, {"b", kGreen}, {"c"}}},
        ParseCase{
            "LowerCaseHexAndAlpha", "<color=#00ff0080>x</color>", {{"x", {0, 1, 0, 128 / 255.0f}}}},
        ParseCase{"NamedColour", "<color=red>!</color>", {{"!", {1, 0, 0, 1}}}},
        ParseCase{"Nested",
                  "<color=#E5321B>a<color=#00FF00>b</color>c</color>",
                  {{"a", kRed}, {"b", kGreen}, {"c", kRed}}},
        ParseCase{"BoldItalicSize",
                  "<b>B<i>I</i></b><size=30>S</size>",
                  {{"B", kBase, true}, {"I", kBase, true, true}, {"S", kBase, false, false, 30}}},
        ParseCase{"UnclosedTagIsText", "<color=#E5321B>open", {{"<color=#E5321B>open"}}},
        ParseCase{"StrayCloseIsText", "x</color>y", {{"x</color>y"}}},
        ParseCase{"BadColourIsText", "<color=#GG0000>x</color>", {{"<color=#GG0000>x</color>"}}},
        ParseCase{"ShortColourIsText", "<color=#F00>x</color>", {{"<color=#F00>x</color>"}}},
        ParseCase{"UnknownTagIsText", "<blink>x</blink>", {{"<blink>x</blink>"}}},
        ParseCase{"CrossedTagsOnlyPairWhatNests",
                  "<b><color=#00FF00>x</b></color>",
                  {{"<b>"}, {"x</b>", kGreen}}},
        ParseCase{"LoneBracketsStayText", "1 < 2 > 0 <", {{"1 < 2 > 0 <"}}},
        ParseCase{"BracketBeforeTag", "a<<b>c</b>", {{"a<"}, {"c", kBase, true}}},
        ParseCase{"ZeroSizeIsText", "<size=0>x</size>", {{"<size=0>x</size>"}}}),
    [](const auto& info) { return info.param.name; });

TEST(RichText, TextWidgetStripsTagsOnlyWhenRichTextIsOn) {
    Text t;
    t.text = "<color=#E5321B>金錢不夠</color>";
    t.color = kBase;
    EXPECT_EQ(t.displayedText(), "金錢不夠");
    ASSERT_EQ(t.runs().size(), 1u);
    EXPECT_EQ(t.runs()[0].style.color, kRed);
    // Switched on the same widget, so the text and the runs must follow the flag rather than an
    // earlier parse.
    t.supportRichText = false;
    EXPECT_EQ(t.displayedText(), t.text);
    EXPECT_EQ(t.runs()[0].style.color, kBase);
}

}  // namespace
}  // namespace arena::test
