#pragma once
// Graphic: the base of every widget that draws (images, texts). Graphics are what pointer hits
// land on: the topmost one under the pointer whose `raycastTarget` is set takes the hit, and
// the event goes to the nearest object at or above it that handles the event.

#include "engine/core/Core.h"

namespace arena {

class Canvas;
class RectTransform;

/// Base of drawn widgets: a tint colour and whether pointer hits land on it.
class Graphic : public Component {
public:
    /// Tint as RGBA floats, each 0 to 1.
    Color color = Color::White();
    /// Whether the pointer can hit this graphic (and so be stopped by it).
    bool raycastTarget = true;

    template <class V>
    void Reflect(V& v) {
        v.Field("color", color);
        v.Field("raycastTarget", raycastTarget);
    }

    /// The widget's rectangle (added with the graphic when missing).
    RectTransform& rectTransform();
    /// The canvas at the top of this widget's tree, or null outside any canvas.
    Canvas* canvas() const;
    /// Whether a point in the rectangle's local space counts as a hit; the whole rectangle by
    /// default.
    virtual bool HitsLocalPoint(Vector2 local);

    void Awake() override;

private:
    Ref<RectTransform> rect_;
};

}  // namespace arena
