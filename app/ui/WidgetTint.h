#pragma once
// WidgetTint: the colour a graphic is drawn in. An operable widget (button, slider, input
// field) tints the graphic it targets by its state: lighter when hovered or selected, darker
// when pressed, faded grey when not interactable.

#include <imgui/imgui.h>

namespace arena {
class Graphic;
class Outline;
struct Color;
}  // namespace arena

namespace arena::app {

class WidgetTint {
public:
    /// The graphic's colour after its widget's state, as ImGui's packed RGBA.
    static ImU32 Packed(Graphic& graphic);
    static ImU32 OutlineColor(const Outline& outline, float graphicAlpha);
    static ImU32 Pack(const Color& c);
};

}  // namespace arena::app
