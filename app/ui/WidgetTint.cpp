/*
 * Finds the widget that governs a graphic, changes the graphic's colour by that widget's state and
 * packs the result for ImGui. Outline colours skip the state: their alpha may be scaled by the
 * graphic's, and they are then packed the same way.
 */
#include "app/ui/WidgetTint.h"

#include "engine/core/Core.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Selectable.h"

namespace arena::app {
namespace {

/// The widget whose look this graphic shows: one on the same object targeting it (or not
/// targeting anything), else one in a parent that names it as its target graphic.
Selectable* OwnerOf(Graphic& g) {
    // A widget that targets another graphic is passed over and the walk goes on upwards, so a
    // label inside a button keeps its own colour unless some widget names it.
    for (Transform* t = &g.transform(); t; t = t->parent()) {
        auto* s = t->gameObject().GetComponent<Selectable>();
        if (!s) continue;
        Graphic* target = s->targetGraphic.Get();
        if (target == &g || (!target && t == &g.transform())) return s;
    }
    return nullptr;
}

Color Tinted(Color c, SelectionState state) {
    float k = 1;
    switch (state) {
        case SelectionState::Highlighted:
        case SelectionState::Selected:
            k = 1.15f;
            break;
        case SelectionState::Pressed:
            k = 0.72f;
            break;
        case SelectionState::Disabled:
            return {c.r * 0.6f, c.g * 0.6f, c.b * 0.6f, c.a * 0.5f};
        case SelectionState::Normal:
            break;
    }
    // The added 0.06 lightens even black. Highlighted, a channel of 0.5 becomes 0.5 * 1.15 + 0.06
    // = 0.635, while 0.9 would reach 1.095 and is cut to 1.
    auto channel = [k](float v) { return std::min(v * k + (k > 1 ? 0.06f : 0.0f), 1.0f); };
    return {channel(c.r), channel(c.g), channel(c.b), c.a};
}

}  // namespace

ImU32 WidgetTint::Pack(const Color& c) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a));
}

ImU32 WidgetTint::Packed(Graphic& graphic) {
    Selectable* owner = OwnerOf(graphic);
    return Pack(owner ? Tinted(graphic.color, owner->state()) : graphic.color);
}

ImU32 WidgetTint::OutlineColor(const Outline& o, float graphicAlpha) {
    Color32 c = o.effectColor;
    float a = float(c.a) / 255.0f * (o.useGraphicAlpha ? graphicAlpha : 1.0f);
    return Pack({float(c.r) / 255.0f, float(c.g) / 255.0f, float(c.b) / 255.0f, a});
}

}  // namespace arena::app
