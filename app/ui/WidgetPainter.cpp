#include "app/ui/WidgetPainter.h"

#include "app/ui/SpriteShape.h"
#include "app/ui/WidgetTint.h"
#include "engine/core/Core.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace arena::app {

WidgetPainter::WidgetPainter(GlyphAtlas& atlas) : atlas_(atlas) {
    shared_.SetCircleTessellationMaxError(0.3f);
}

ImVec2 WidgetPainter::ToScreen(const Vector3& world) const {
    return {world.x, height_ - world.y};
}

void WidgetPainter::Paint(int width, int height) {
    height_ = float(height);
    shared_.Font = atlas_.font();
    shared_.FontSize = GlyphAtlas::kBaseSize;
    shared_.TexUvWhitePixel = atlas_.atlas().TexUvWhitePixel;
    shared_.ClipRectFullscreen = ImVec4(0, 0, float(width), float(height));
    list_._ResetForNewFrame();
    // Plain fills: anti-aliased fringes would show as seams between fan triangles.
    list_.Flags = ImDrawListFlags_AntiAliasedLines | ImDrawListFlags_AllowVtxOffset;
    list_.PushTextureID(atlas_.atlas().TexID);
    list_.PushClipRectFullScreen();
    for (Canvas* canvas : Canvas::RootCanvases())
        PaintTree(canvas->gameObject(), canvas->effectiveScaleFactor());
}

void WidgetPainter::PaintTree(GameObject& object, float scale) {
    if (!object.activeInHierarchy()) return;
    for (Graphic* g : object.GetComponents<Graphic>()) {
        if (!g->enabled()) continue;
        if (auto* image = dynamic_cast<Image*>(g)) PaintImage(*image, scale);
        if (auto* text = dynamic_cast<Text*>(g)) PaintText(*text, scale);
    }
    Transform& t = object.transform();
    for (int i = 0; i < t.childCount(); ++i) PaintTree(t.GetChild(i)->gameObject(), scale);
}

void WidgetPainter::PaintImage(Image& image, float scale) {
    if (auto code = SpriteShape::IconOf(image)) return PaintIcon(image, *code);
    for (const std::vector<Vector2>& polygon : SpriteShape::Of(image)) {
        if (polygon.size() < 3) continue;
        std::vector<ImVec2> points;
        for (const Vector2& p : polygon)
            points.push_back(ToScreen(image.transform().TransformPoint(Vector3(p, 0))));
        PaintOutline(image, points.data(), int(points.size()), scale);
        FillPolygon(points.data(), int(points.size()), WidgetTint::Packed(image));
    }
}

void WidgetPainter::PaintIcon(Image& image, unsigned code) {
    char utf8[5] = {};
    ImTextCharToUtf8(utf8, code);
    atlas_.Require(utf8);
    const ImFontGlyph* glyph = atlas_.font()->FindGlyphNoFallback(ImWchar(code));
    if (!glyph) return;  // not in the atlas until its next rebuild
    auto corners = image.rectTransform().GetWorldCorners();
    ImVec2 lo = ToScreen(corners[1]), hi = ToScreen(corners[3]);
    // The glyph's own box, one em square, centred in the rectangle and as large as it allows.
    const float em = std::min(hi.x - lo.x, hi.y - lo.y);
    const float size = atlas_.DrawSize(em), k = size / GlyphAtlas::kBaseSize;
    ImVec2 at((lo.x + hi.x) * 0.5f - (glyph->X0 + glyph->X1) * 0.5f * k,
              (lo.y + hi.y) * 0.5f - (glyph->Y0 + glyph->Y1) * 0.5f * k);
    list_.AddText(atlas_.font(), size, at, WidgetTint::Packed(image), utf8);
}

void WidgetPainter::PaintOutline(Graphic& graphic, const ImVec2* points, int count, float scale) {
    auto* outline = graphic.gameObject().GetComponent<Outline>();
    if (!outline || !outline->enabled()) return;
    ImU32 color = WidgetTint::OutlineColor(*outline, graphic.color.a);
    Vector2 d = outline->effectDistance * scale;
    std::vector<ImVec2> moved(static_cast<std::size_t>(count));
    for (Vector2 offset :
         {Vector2(d.x, d.y), Vector2(-d.x, d.y), Vector2(d.x, -d.y), Vector2(-d.x, -d.y)}) {
        for (int i = 0; i < count; ++i)
            moved[std::size_t(i)] = ImVec2(points[i].x + offset.x, points[i].y - offset.y);
        FillPolygon(moved.data(), count, color);
    }
}

void WidgetPainter::FillPolygon(const ImVec2* points, int count, ImU32 color) {
    // A fan from the first point: fills start at their pivot, so radial fills stay whole.
    for (int i = 1; i + 1 < count; ++i)
        list_.AddTriangleFilled(points[0], points[i], points[i + 1], color);
}

void WidgetPainter::Overlay(const std::string& text) {
    // Bottom left: the HUD's bars and buttons sit along the top edge.
    atlas_.Require(text);
    ImVec2 size = atlas_.font()->CalcTextSizeA(18, 1e9f, 0, text.c_str());
    ImVec2 at(10, height_ - size.y - 10);
    list_.AddRectFilled(ImVec2(at.x - 6, at.y - 4), ImVec2(at.x + size.x + 6, at.y + size.y + 4),
                        IM_COL32(0, 0, 0, 160));
    list_.AddText(atlas_.font(), 18, at, IM_COL32(255, 255, 120, 255), text.c_str());
}

}  // namespace arena::app
