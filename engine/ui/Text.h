#pragma once
// Text: a line or block of text in a widget rectangle, with optional rich-text tags (see
// RichText) that the renderer draws as runs of colour, weight and size.

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

#include <array>
#include <string>
#include <vector>

namespace arena {

/// Where text sits in its rectangle.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

template <>
struct EnumNames<TextAnchor> {
    static constexpr std::array<const char*, 9> names{"UpperLeft",  "UpperCenter",  "UpperRight",
                                                      "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                      "LowerLeft",  "LowerCenter",  "LowerRight"};
};

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

template <>
struct EnumNames<FontStyle> {
    static constexpr std::array<const char*, 4> names{"Normal", "Bold", "Italic", "BoldAndItalic"};
};

/// A text widget: the string shown, its size, style and alignment.
class Text : public Graphic {
public:
    /// The text, UTF-8, with rich-text tags when `supportRichText` is on.
    std::string text;
    /// Font size in canvas units, 1 and up.
    int fontSize = 14;
    /// Weight and slant of the whole text (tags can add to it).
    FontStyle fontStyle = FontStyle::Normal;
    /// Where the text sits in the rectangle.
    TextAnchor alignment = TextAnchor::UpperLeft;
    /// Whether tags in `text` style it (otherwise they show as written).
    bool supportRichText = true;

    Text() { color = {50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 1}; }

    template <class V>
    void Reflect(V& v) {
        v.Field("text", text);
        Graphic::Reflect(v);
        v.Field("fontSize", fontSize).Range(1, 1000);
        v.Field("fontStyle", fontStyle);
        v.Field("alignment", alignment);
        v.Field("supportRichText", supportRichText);
    }

    void SetText(const std::string& value) { text = value; }
    /// The text split into styled runs, starting from this widget's colour, size and style.
    std::vector<TextRun> runs() const;
    /// The text as the player reads it, tags taken out.
    std::string displayedText() const;
};

}  // namespace arena
