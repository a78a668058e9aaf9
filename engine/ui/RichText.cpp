/*
 * Turns marked-up text into runs of one style in three passes. Tokenise cuts the input into
 * literal stretches and well-formed tags, Match flags the tags that have a partner, and Parse
 * walks the tokens with a stack of styles, printing unflagged tags as ordinary text. Matching has
 * to finish first, since an opening tag cannot tell at its own position whether it will be closed.
 * Tokens are views into the input, so it must outlive them; the returned runs own their text.
 */
#include "engine/ui/RichText.h"

#include <charconv>
#include <optional>

namespace arena {
namespace {

enum class Kind { Color, Bold, Italic, Size };

struct Token {
    std::string_view raw;  ///< the tag's own text, shown when it does not take effect
    bool isTag = false, closing = false, matched = false;
    Kind kind = Kind::Color;
    Color color;
    int size = 0;
};

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<Color> ParseHexColor(std::string_view v) {
    // The length check also keeps v[i + 1] below in range. Alpha stays 1 when there are six
    // digits: "#ff8000" gives 1, 128/255 (about 0.5), 0 and 1.
    if ((v.size() != 7 && v.size() != 9) || v[0] != '#') return std::nullopt;
    float c[4] = {1, 1, 1, 1};
    for (std::size_t i = 1, k = 0; i < v.size(); i += 2, ++k) {
        int hi = Hex(v[i]), lo = Hex(v[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        c[k] = float(hi * 16 + lo) / 255.0f;
    }
    return Color{c[0], c[1], c[2], c[3]};
}

std::optional<Color> ParseColor(std::string_view v) {
    // Matching quotes around a value are dropped, for names and hex colours alike. The length test
    // stops a lone quote from counting as both ends.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    if (!v.empty() && v[0] == '#') return ParseHexColor(v);
    struct Named {
        std::string_view name;
        Color color;
    };
    static const Named kNamed[] = {
        {"red", {1, 0, 0, 1}},           {"green", {0, 0.5f, 0, 1}},
        {"blue", {0, 0, 1, 1}},          {"white", {1, 1, 1, 1}},
        {"black", {0, 0, 0, 1}},         {"yellow", {1, 0.92f, 0.016f, 1}},
        {"cyan", {0, 1, 1, 1}},          {"magenta", {1, 0, 1, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}},
        {"orange", {1, 0.65f, 0, 1}},
    };
    // The comparison is exact, so "Red" is not found and its tag stays text.
    for (const Named& n : kNamed)
        if (n.name == v) return n.color;
    return std::nullopt;
}

/// Reads an opening tag's value into `t`; false when it does not fit the tag.
bool ReadValue(std::string_view value, Token& t) {
    if (t.kind == Kind::Color) {
        auto c = ParseColor(value);
        if (c) t.color = *c;
        return c.has_value();
    }
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), t.size);
    // The whole value must be one positive number: "12px" stops early, "0" fails the last test and
    // an overflowing number sets ec, and in each case the tag is shown as text.
    return ec == std::errc() && end == value.data() + value.size() && t.size > 0;
}

/// Reads a tag's inside ("color=#fff000", "/b"); false when it is not a tag we know.
bool ReadTag(std::string_view inside, Token& t) {
    t.closing = !inside.empty() && inside[0] == '/';
    if (t.closing) inside.remove_prefix(1);
    const std::size_t eq = inside.find('=');
    const std::string_view name = inside.substr(0, eq);
    const bool hasValue = eq != std::string_view::npos;
    if (name == "b" || name == "i") {
        t.kind = name == "b" ? Kind::Bold : Kind::Italic;
        return !hasValue;
    }
    if (name != "color" && name != "size") return false;
    t.kind = name == "color" ? Kind::Color : Kind::Size;
    if (t.closing) return !hasValue;
    return hasValue && ReadValue(inside.substr(eq + 1), t);
}

std::vector<Token> Tokenise(std::string_view text) {
    std::vector<Token> out;
    // literal is the start of the text not yet emitted. It moves only when a tag is accepted, so a
    // rejected '<' stays part of the text around it.
    std::size_t literal = 0, i = 0;
    auto flush = [&](std::size_t end) {
        if (end > literal) out.push_back({text.substr(literal, end - literal)});
    };
    while ((i = text.find('<', i)) != std::string_view::npos) {
        const std::size_t close = text.find('>', i + 1);
        const std::size_t next = text.find('<', i + 1);
        Token t;
        // Another '<' before the '>' means this one opens no tag. The scan then resumes one
        // character on, so a real tag after a stray '<' is still found.
        if (close == std::string_view::npos || next < close ||
            !ReadTag(text.substr(i + 1, close - i - 1), t)) {
            ++i;
            continue;
        }
        flush(i);
        t.raw = text.substr(i, close - i + 1);
        t.isTag = true;
        out.push_back(t);
        literal = i = close + 1;
    }
    flush(text.size());
    return out;
}

/// Pairs each closing tag with the innermost open tag, when that is of its kind.
void Match(std::vector<Token>& tokens) {
    // Indices of opening tags still waiting for a partner. If bold opens, italic opens, bold
    // closes and italic closes, the bold closer meets the open italic and stays unmatched; only
    // the italic pair takes effect.
    std::vector<std::size_t> open;
    for (std::size_t k = 0; k < tokens.size(); ++k) {
        Token& t = tokens[k];
        if (!t.isTag) continue;
        if (!t.closing) {
            open.push_back(k);
        } else if (!open.empty() && tokens[open.back()].kind == t.kind) {
            tokens[open.back()].matched = t.matched = true;
            open.pop_back();
        }
    }
}

void Append(std::vector<TextRun>& runs, std::string_view text, const TextStyle& style) {
    if (text.empty()) return;
    // Merging here hides tags that change nothing: text on both sides of an empty bold pair ends
    // up in one run.
    if (!runs.empty() && runs.back().style == style)
        runs.back().text += text;
    else
        runs.push_back({std::string(text), style});
}

TextStyle Apply(TextStyle s, const Token& t) {
    if (t.kind == Kind::Color) s.color = t.color;
    if (t.kind == Kind::Bold) s.bold = true;
    if (t.kind == Kind::Italic) s.italic = true;
    if (t.kind == Kind::Size) s.size = t.size;
    return s;
}

}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view text, const TextStyle& base) {
    std::vector<Token> tokens = Tokenise(text);
    Match(tokens);
    std::vector<TextRun> runs;
    std::vector<TextStyle> styles{base};
    for (const Token& t : tokens) {
        // Matched pairs nest strictly, so each pop removes the style its own opening tag pushed,
        // and base stays at the bottom of the stack.
        if (!t.isTag || !t.matched)
            Append(runs, t.raw, styles.back());
        else if (!t.closing)
            styles.push_back(Apply(styles.back(), t));
        else
            styles.pop_back();
    }
    return runs;
}

std::string RichText::Strip(std::string_view text) {
    std::string out;
    for (const TextRun& r : Parse(text, {})) out += r.text;
    return out;
}

}  // namespace arena
