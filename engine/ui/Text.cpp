/*
 * Builds the base style from the widget's fields and leaves tag handling to RichText, or skips it
 * when rich text is off.
 */
#include "engine/ui/Text.h"

#include <algorithm>

namespace arena {

std::vector<TextRun> Text::runs() const {
    TextStyle base;
    base.color = color;
    base.size = std::max(fontSize, 1);
    base.bold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic;
    base.italic = fontStyle == FontStyle::Italic || fontStyle == FontStyle::BoldAndItalic;
    // Empty text gives no runs at all, the same as Parse returns for it.
    if (!supportRichText)
        return text.empty() ? std::vector<TextRun>{} : std::vector<TextRun>{{text, base}};
    return RichText::Parse(text, base);
}

std::string Text::displayedText() const {
    return supportRichText ? RichText::Strip(text) : text;
}

}  // namespace arena
