#pragma once
// RichText: the markup texts may carry, split into runs of one style.
//
// Tags: <color=#RRGGBB> or <color=#RRGGBBAA> or a colour name (red, green, blue, white, black,
// yellow, cyan, magenta, grey, gray, orange), <b>, <i> and <size=N>, each closed by its own
// </color>, </b>, </i>, </size>, and nested freely. A tag only takes effect with its partner:
// an opening tag that is never closed, a closing tag with nothing open of its kind (or closing
// across another open tag), and anything malformed show as the plain text they are.

#include "engine/core/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace arena {

struct TextStyle {
    Color color = Color::White();
    bool bold = false;
    bool italic = false;
    /// Font size in canvas units.
    int size = 14;
    bool operator==(const TextStyle&) const = default;
};

/// A stretch of text in one style.
struct TextRun {
    std::string text;
    TextStyle style;
    bool operator==(const TextRun&) const = default;
};

class RichText {
public:
    /// The runs of `text` starting from `base`; adjacent runs of equal style are merged.
    static std::vector<TextRun> Parse(std::string_view text, const TextStyle& base);
    /// The text as shown, tags taken out.
    static std::string Strip(std::string_view text);
};

}  // namespace arena
