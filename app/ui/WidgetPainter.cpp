/*
 * Walks the active objects under each root canvas and turns their images and texts into one ImGui
 * draw list, using its own shared drawing data. Parents are added before their children, so
 * children appear on top. An image goes to the first way of drawing that accepts it: title,
 * picture, icon, then flat shape. Paint must come first in each pass, since it empties the list
 * and sets the height that ToScreen and Overlay use; Overlay then adds to the same list.
 */
#include "app/ui/WidgetPainter.h"

#include "app/ui/MaterialIcons.h"
#include "app/ui/SpriteShape.h"
#include "app/ui/WidgetTint.h"
#include "engine/core/Core.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace arena::app {

WidgetPainter::WidgetPainter(GlyphAtlas& atlas) : atlas_(atlas) {
    shared_.SetCircleTessellationMaxError(0.3f);
}

// World y grows upwards and screen y downwards: in a 720-pixel window, y 700 lands at 20.
ImVec2 WidgetPainter::ToScreen(const Vector3& world) const {
    return {world.x, height_ - world.y};
}

void WidgetPainter::Paint(int width, int height) {
    height_ = float(height);
    // Font and white pixel are read again on each pass because the atlas may have grown since the
    // last one; plain fills sample that white pixel, and a stale position would colour them
    // wrongly.
    shared_.Font = atlas_.font();
    shared_.FontSize = GlyphAtlas::kBaseSize;
    shared_.TexUvWhitePixel = atlas_.atlas().TexUvWhitePixel;
    shared_.ClipRectFullscreen = ImVec4(0, 0, float(width), float(height));
    // The reset also clears the flags and the texture and clip stacks, so those are set after it
    // and before anything is drawn.
    list_._ResetForNewFrame();
    // Plain fills: anti-aliased fringes would show as seams between fan triangles.
    list_.Flags = ImDrawListFlags_AntiAliasedLines | ImDrawListFlags_AllowVtxOffset;
    list_.PushTextureID(atlas_.atlas().TexID);
    list_.PushClipRectFullScreen();
    // Drawn before the canvases, so the red lies under the widgets.
    PaintHurtFlash(float(width), float(height));
    for (Canvas* canvas : Canvas::RootCanvases())
        PaintTree(canvas->gameObject(), canvas->effectiveScaleFactor());
}

void WidgetPainter::SetHurtFlash(float amount) {
    // The clamp keeps the edge's alpha within 0 to 150.
    hurtFlash_ = std::clamp(amount, 0.0f, 1.0f);
}

void WidgetPainter::PaintHurtFlash(float width, float height) {
    if (hurtFlash_ <= 0) return;
    // Red bands along the edges, fading towards the middle: the screen flinches, the field
    // stays readable.
    const ImU32 edge = IM_COL32(220, 30, 30, int(150 * hurtFlash_)),
                clear = IM_COL32(220, 30, 30, 0);
    const float band = std::min(width, height) * 0.22f;
    // Corner colours go clockwise from the top left, so each band has its two `edge` corners on
    // the window's border. Where two bands cross in a corner, the red is deeper.
    list_.AddRectFilledMultiColor({0, 0}, {width, band}, edge, edge, clear, clear);
    list_.AddRectFilledMultiColor({0, height - band}, {width, height}, clear, clear, edge, edge);
    list_.AddRectFilledMultiColor({0, 0}, {band, height}, edge, clear, clear, edge);
    list_.AddRectFilledMultiColor({width - band, 0}, {width, height}, clear, edge, edge, clear);
}

// An inactive object hides its whole subtree. Its mask covers its own graphics as well as its
// children, so the clip is popped only after the last child.
void WidgetPainter::PaintTree(GameObject& object, float scale) {
    if (!object.activeInHierarchy()) return;
    const bool clips = PushMask(object);
    for (Graphic* g : object.GetComponents<Graphic>()) {
        if (!g->enabled()) continue;
        if (auto* image = dynamic_cast<Image*>(g)) PaintImage(*image, scale);
        if (auto* text = dynamic_cast<Text*>(g)) PaintText(*text, scale);
    }
    Transform& t = object.transform();
    for (int i = 0; i < t.childCount(); ++i) PaintTree(t.GetChild(i)->gameObject(), scale);
    if (clips) list_.PopClipRect();
}

// Returns true only if a clip was pushed, which the caller must then pop. The clip is the upright
// box around the mask's corners, so a rotated mask clips to its bounds.
bool WidgetPainter::PushMask(GameObject& object) {
    auto* mask = object.GetComponent<RectMask2D>();
    auto* rect = object.GetComponent<RectTransform>();
    if (!mask || !mask->enabled() || !rect) return false;
    // Starts inside out, so the first corner sets both ends.
    ImVec2 lo(1e9f, 1e9f), hi(-1e9f, -1e9f);
    for (const Vector3& corner : rect->GetWorldCorners()) {
        const ImVec2 q = ToScreen(corner);
        lo = ImMin(lo, q), hi = ImMax(hi, q);
    }
    list_.PushClipRect(lo, hi, true);  // within the clip already in force
    return true;
}

void WidgetPainter::SetPictures(const std::map<std::string, Vector4>* cells,
                                ImTextureID texture) {
    // Only the pointer is kept: the map must outlive its use here.
    pictures_ = cells;
    picturesTexture_ = texture;
}

void WidgetPainter::PaintImage(Image& image, float scale) {
    if (PaintTitle(image) || PaintPicture(image)) return;
    // If the icon cannot be drawn, PaintIcon returns false and the image falls through to its flat
    // shape.
    if (unsigned icon = MaterialIcons::Of(image.sprite); icon && PaintIcon(image, icon)) return;
    for (const std::vector<Vector2>& polygon : SpriteShape::Of(image)) {
        if (polygon.size() < 3) continue;
        std::vector<ImVec2> points;
        for (const Vector2& p : polygon)
            points.push_back(ToScreen(image.transform().TransformPoint(Vector3(p, 0))));
        // The outline goes first so that the fill covers its middle and only the rim shows.
        PaintOutline(image, points.data(), int(points.size()), scale);
        FillPolygon(points.data(), int(points.size()), WidgetTint::Packed(image));
    }
}

// Measures the visible polygon after its transform, so a partly filled image gives the box of the
// part that shows.
void WidgetPainter::ScreenBox(Image& image, ImVec2& lo, ImVec2& hi) const {
    lo = ImVec2(1e9f, 1e9f), hi = ImVec2(-1e9f, -1e9f);
    for (const Vector2& p : image.VisiblePolygon()) {
        ImVec2 q = ToScreen(image.transform().TransformPoint(Vector3(p, 0)));
        lo = ImMin(lo, q), hi = ImMax(hi, q);
    }
}

bool WidgetPainter::PaintPicture(Image& image) {
    if (!pictures_ || image.sprite.kind != "sprites") return false;
    auto cell = pictures_->find(image.sprite.name);
    if (cell == pictures_->end()) return false;
    ImVec2 lo, hi;
    ScreenBox(image, lo, hi);
    // Square pictures, fitted to the shorter side and centred; they keep their own colours.
    const float half = std::min(hi.x - lo.x, hi.y - lo.y) * 0.5f;
    const ImVec2 centre((lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f);
    const Vector4& uv = cell->second;
    // The texture is switched before reserving, so the quad lands in a draw command of its own
    // texture; the pop returns to the glyph atlas. The 6 indices and 4 vertices reserved are
    // exactly what PrimRectUV writes.
    list_.PushTextureID(picturesTexture_);
    list_.PrimReserve(6, 4);
    list_.PrimRectUV(ImVec2(centre.x - half, centre.y - half), ImVec2(centre.x + half, centre.y + half),
                     ImVec2(uv.x, uv.y), ImVec2(uv.z, uv.w),
                     IM_COL32(255, 255, 255, int(255 * image.color.a)));
    list_.PopTextureID();
    return true;
}

bool WidgetPainter::PaintIcon(Image& image, unsigned icon) {
    ImFont* font = atlas_.icons();
    const ImFontGlyph* glyph = font ? font->FindGlyphNoFallback(ImWchar(icon)) : nullptr;
    if (!glyph) return false;
    // The icon's em square fits the image's shorter side, centred.
    ImVec2 lo, hi;
    ScreenBox(image, lo, hi);
    const float em = std::min(hi.x - lo.x, hi.y - lo.y);
    const float k = em / GlyphAtlas::kIconSize;
    const ImVec2 centre((lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f);
    // Glyph corners are measured at kIconSize, so k scales them to this image: with an em of half
    // kIconSize, k is 0.5. Centring the glyph's own box ignores its bearings, which could push it
    // off centre.
    const ImVec2 half((glyph->X1 - glyph->X0) * k * 0.5f, (glyph->Y1 - glyph->Y0) * k * 0.5f);
    list_.PrimReserve(6, 4);
    list_.PrimRectUV(ImVec2(centre.x - half.x, centre.y - half.y),
                     ImVec2(centre.x + half.x, centre.y + half.y), ImVec2(glyph->U0, glyph->V0),
                     ImVec2(glyph->U1, glyph->V1), WidgetTint::Packed(image));
    return true;
}

void WidgetPainter::PaintOutline(Graphic& graphic, const ImVec2* points, int count, float scale) {
    auto* outline = graphic.gameObject().GetComponent<Outline>();
    if (!outline || !outline->enabled()) return;
    ImU32 color = WidgetTint::OutlineColor(*outline, graphic.color.a);
    // The distance is in canvas units and scaled to pixels: (1, -1) at scale 2 gives copies
    // shifted by 2 pixels towards each of the four diagonals.
    Vector2 d = outline->effectDistance * scale;
    std::vector<ImVec2> moved(static_cast<std::size_t>(count));
    for (Vector2 offset :
         {Vector2(d.x, d.y), Vector2(-d.x, d.y), Vector2(d.x, -d.y), Vector2(-d.x, -d.y)}) {
        for (int i = 0; i < count; ++i)
            moved[std::size_t(i)] = ImVec2(points[i].x + offset.x, points[i].y - offset.y);
        FillPolygon(moved.data(), count, color);
    }
}

// Four points give the triangles 0-1-2 and 0-2-3. The first point must see every edge, or
// triangles would spill outside the shape.
void WidgetPainter::FillPolygon(const ImVec2* points, int count, ImU32 color) {
    // A fan from the first point: fills start at their pivot, so radial fills stay whole.
    for (int i = 1; i + 1 < count; ++i)
        list_.AddTriangleFilled(points[0], points[i], points[i + 1], color);
}

void WidgetPainter::Overlay(const std::string& text) {
    // Bottom left: the HUD's bars and buttons sit along the top edge.
    atlas_.Require(text);
    // Nothing wraps, so only line breaks in the text add height, and the box grows upwards from 10
    // pixels above the bottom edge.
    ImVec2 size = atlas_.font()->CalcTextSizeA(18, 1e9f, 0, text.c_str());
    ImVec2 at(10, height_ - size.y - 10);
    list_.AddRectFilled(ImVec2(at.x - 6, at.y - 4), ImVec2(at.x + size.x + 6, at.y + size.y + 4),
                        IM_COL32(0, 0, 0, 160));
    list_.AddText(atlas_.font(), 18, at, IM_COL32(255, 255, 120, 255), text.c_str());
}

}  // namespace arena::app
