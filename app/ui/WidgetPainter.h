#pragma once
// WidgetPainter: turns the engine's widget trees into one Dear ImGui draw list. Canvases are
// painted in sorting order, each tree in hierarchy order (later siblings on top): images as
// their shapes (SpriteShape) or, for icon sprites, as glyphs of the icon font, texts run by run in
// their rich-text styles, outlines as offset copies behind their graphic, and operable widgets
// tinted by their state (hovered, pressed, disabled). ImGui is only the drawing backend: no ImGui
// widget logic runs. CPU only, so the painting is tested headless.

#include "app/ui/GlyphAtlas.h"
#include "engine/core/Math.h"

#include <imgui/imgui.h>
#include <imgui/imgui_internal.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace arena {
class GameObject;
class Graphic;
class Image;
class Text;
}  // namespace arena

namespace arena::app {

class WidgetPainter {
public:
    explicit WidgetPainter(GlyphAtlas& atlas);

    /// Clears the list and paints every canvas for a `width` x `height` screen.
    void Paint(int width, int height);
    /// Adds lines of plain text at the top left (the frame-rate display).
    void Overlay(const std::string& text);
    /// Pictures by sprite name drawn from `texture` (cells as u0, v0, u1, v1), before icons
    /// and shapes; null for none. The map must outlive the painting.
    void SetPictures(const std::map<std::string, Vector4>* cells, ImTextureID texture);
    /// How strongly the next Paint flashes the screen's edges red for a hit on the player, 0
    /// to 1 (drawn under every canvas).
    void SetHurtFlash(float amount);
    /// The text an image's sprite stands for as a title picture (a weapon's name), empty for
    /// none; such images are drawn as that text (WidgetTitle.cpp).
    using TitleOf = std::function<std::string(std::string_view sprite)>;
    void SetTitles(TitleOf titles);
    ImDrawList& list() { return list_; }

private:
    void PaintTree(GameObject& object, float scale);
    /// Clips what the object and its children draw to its rectangle when it holds an enabled
    /// RectMask2D; whether a clip was pushed (to be popped after the children).
    bool PushMask(GameObject& object);
    void PaintHurtFlash(float width, float height);
    void PaintImage(Image& image, float scale);
    /// Draws the title an image's sprite stands for; false when it stands for none.
    bool PaintTitle(Image& image);
    /// Draws a picture of the texture's; false when the sprite names none.
    bool PaintPicture(Image& image);
    /// The image's rectangle on screen.
    void ScreenBox(Image& image, ImVec2& lo, ImVec2& hi) const;
    /// Draws an icon sprite from the icon font; false when the font lacks it.
    bool PaintIcon(Image& image, unsigned icon);
    void PaintText(Text& text, float scale);
    void PaintOutline(Graphic& graphic, const ImVec2* points, int count, float scale);
    void FillPolygon(const ImVec2* points, int count, ImU32 color);
    ImVec2 ToScreen(const Vector3& world) const;

    GlyphAtlas& atlas_;
    ImDrawListSharedData shared_;
    ImDrawList list_{&shared_};
    float height_ = 0;
    float hurtFlash_ = 0;
    const std::map<std::string, Vector4>* pictures_ = nullptr;
    ImTextureID picturesTexture_{};
    TitleOf titles_;
};

}  // namespace arena::app
