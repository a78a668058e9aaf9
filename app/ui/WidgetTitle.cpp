// Title pictures: a text drawn as a picture in the game's face, for images whose sprite names
// a title (a weapon's name). The text fills the image's rectangle, narrowed to fit its width,
// with a soft drop shadow, a dark edge all round and a face that runs from warm white at the
// top to gold at the bottom; the image's alpha fades the whole title.

#include "app/ui/WidgetPainter.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace arena::app {
namespace {

/// Share of the rectangle the title's characters may fill, across and down.
constexpr float kFill = 0.8f;
/// The edge's thickness per pixel of font size, and its least thickness in pixels.
constexpr float kEdge = 0.06f, kLeastEdge = 1.5f;

ImU32 Faded(int r, int g, int b, float alpha) {
    return IM_COL32(r, g, b, int(255 * alpha));
}

}  // namespace

void WidgetPainter::SetTitles(TitleOf titles) {
    titles_ = std::move(titles);
}

bool WidgetPainter::PaintTitle(Image& image) {
    if (!titles_ || image.sprite.kind != "sprites") return false;
    const std::string title = titles_(image.sprite.name);
    if (title.empty()) return false;
    atlas_.Require(title);
    ImVec2 lo, hi;
    ScreenBox(image, lo, hi);
    ImFont* font = atlas_.font();
    // Sizes here are line heights: the characters' em is the share kFill of the rectangle.
    float size = atlas_.DrawSize((hi.y - lo.y) * kFill);
    const float wide = font->CalcTextSizeA(size, 1e9f, 0, title.c_str()).x;
    if (wide > (hi.x - lo.x) * kFill) size *= (hi.x - lo.x) * kFill / wide;
    const ImVec2 extent = font->CalcTextSizeA(size, 1e9f, 0, title.c_str());
    const ImVec2 at((lo.x + hi.x - extent.x) * 0.5f, (lo.y + hi.y - extent.y) * 0.5f);
    const float edge = std::max(kLeastEdge, size * kEdge), alpha = image.color.a;
    list_.AddText(font, size, ImVec2(at.x + edge, at.y + edge * 2), Faded(0, 0, 0, alpha * 0.5f),
                  title.c_str());
    for (int i = 0; i < 8; ++i) {
        const float turn = float(i) * std::numbers::pi_v<float> / 4;
        list_.AddText(font, size,
                      ImVec2(at.x + edge * std::cos(turn), at.y + edge * std::sin(turn)),
                      Faded(22, 26, 40, alpha), title.c_str());
    }
    const int face = list_.VtxBuffer.Size;
    // The shading keeps each vertex's alpha: the face is laid down in white at the image's alpha.
    list_.AddText(font, size, at, Faded(255, 255, 255, alpha), title.c_str());
    list_.AddText(font, size, ImVec2(at.x + 1, at.y), Faded(255, 255, 255, alpha), title.c_str());
    ImGui::ShadeVertsLinearColorGradientKeepAlpha(
        &list_, face, list_.VtxBuffer.Size, at, ImVec2(at.x, at.y + extent.y),
        Faded(255, 246, 214, alpha), Faded(255, 190, 52, alpha));
    return true;
}

}  // namespace arena::app
