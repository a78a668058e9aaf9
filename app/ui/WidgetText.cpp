// WidgetPainter's text: rich-text runs laid out line by line inside the widget's rectangle
// and placed by its alignment.

#include "app/ui/WidgetPainter.h"
#include "app/ui/WidgetTint.h"
#include "engine/core/Core.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <imgui/imgui_internal.h>

#include <algorithm>
#include <string_view>
#include <vector>

namespace arena::app {
namespace {

struct Piece {
    std::string text;
    TextStyle style;
    float width = 0;
};

struct Line {
    std::vector<Piece> pieces;
    float width = 0, height = 0;
};

/// Splits the runs at line breaks.
std::vector<Line> Lines(const std::vector<TextRun>& runs) {
    std::vector<Line> lines(1);
    for (const TextRun& run : runs) {
        std::size_t start = 0;
        for (std::size_t nl; (nl = run.text.find('\n', start)) != std::string::npos;
             start = nl + 1) {
            lines.back().pieces.push_back({run.text.substr(start, nl - start), run.style});
            lines.emplace_back();
        }
        lines.back().pieces.push_back({run.text.substr(start), run.style});
    }
    return lines;
}

/// Pixels from ascent to descent for a style at the canvas's scale.
float DrawSize(const GlyphAtlas& atlas, const TextStyle& style, float scale) {
    return atlas.DrawSize(float(style.size) * scale);
}

/// Lines are one ascent-to-descent high (the face's own line spacing); an empty line is as
/// high as the smallest text size.
void Measure(std::vector<Line>& lines, const GlyphAtlas& atlas, float scale) {
    for (Line& line : lines) {
        line.height = atlas.DrawSize(14 * scale);
        for (Piece& p : line.pieces) {
            float size = DrawSize(atlas, p.style, scale);
            p.width = atlas.font()->CalcTextSizeA(size, 1e9f, 0, p.text.c_str()).x;
            line.width += p.width;
            line.height = std::max(line.height, size);
        }
    }
}

/// Punctuation that closes what comes before it and so never starts a line: it hangs past the
/// line's end instead.
bool ClosesLine(unsigned code) {
    constexpr std::u32string_view kClosing = U"。，、．：；！？）」』】〕〉》…～,.!?:;)";
    return kClosing.find(char32_t(code)) != std::u32string_view::npos;
}

/// Breaks lines wider than `width` between characters (Chinese has no spaces to break at),
/// never before closing punctuation.
std::vector<Line> Wrap(const std::vector<Line>& lines, const GlyphAtlas& atlas, float scale,
                       float width) {
    std::vector<Line> out;
    for (const Line& line : lines) {
        out.emplace_back();
        float x = 0;
        for (const Piece& p : line.pieces) {
            float size = DrawSize(atlas, p.style, scale);
            out.back().pieces.push_back({"", p.style});
            for (const char* c = p.text.c_str(); *c;) {
                unsigned code = 0;
                int n = ImTextCharFromUtf8(&code, c, nullptr);
                float w = atlas.font()->CalcTextSizeA(size, 1e9f, 0, c, c + n).x;
                if (x + w > width && x > 0 && !ClosesLine(code)) {
                    out.emplace_back();
                    out.back().pieces.push_back({"", p.style});
                    x = 0;
                }
                out.back().pieces.back().text.append(c, std::size_t(n));
                x += w;
                c += n;
            }
        }
    }
    return out;
}

}  // namespace

void WidgetPainter::PaintText(Text& text, float scale) {
    std::vector<TextRun> runs = text.runs();
    for (const TextRun& r : runs) atlas_.Require(r.text);
    auto corners = text.rectTransform().GetWorldCorners();
    ImVec2 lo = ToScreen(corners[1]), hi = ToScreen(corners[3]);
    std::vector<Line> lines = Wrap(Lines(runs), atlas_, scale, hi.x - lo.x);
    Measure(lines, atlas_, scale);
    float total = 0;
    for (const Line& l : lines) total += l.height;
    int anchor = int(text.alignment);
    float free = (hi.y - lo.y) - total;
    float y = lo.y + (anchor / 3 == 0 ? 0 : anchor / 3 == 1 ? free * 0.5f : free);
    float alpha = text.color.a;
    for (const Line& line : lines) {
        float room = (hi.x - lo.x) - line.width;
        float x = lo.x + (anchor % 3 == 0 ? 0 : anchor % 3 == 1 ? room * 0.5f : room);
        for (const Piece& p : line.pieces) {
            Color c = p.style.color;
            c.a *= alpha;
            float size = DrawSize(atlas_, p.style, scale);
            ImVec2 at(x, y + (line.height - size));
            list_.AddText(atlas_.font(), size, at, WidgetTint::Pack(c), p.text.c_str());
            if (p.style.bold)
                list_.AddText(atlas_.font(), size, ImVec2(at.x + 1, at.y), WidgetTint::Pack(c),
                              p.text.c_str());
            x += p.width;
        }
        y += line.height;
    }
}

}  // namespace arena::app
