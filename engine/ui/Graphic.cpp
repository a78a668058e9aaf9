/*
 * Ties a drawn widget to its root canvas and to its rectangle, which is looked up or added on
 * first use and again if the cached reference is lost.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace arena {

void Graphic::Awake() {
    rectTransform();
}

RectTransform& Graphic::rectTransform() {
    if (!rect_) rect_ = GetComponent<RectTransform>();
    if (!rect_) rect_ = gameObject().AddComponent<RectTransform>();
    return *rect_;
}

Canvas* Graphic::canvas() const {
    return Canvas::RootOf(gameObject());
}

bool Graphic::HitsLocalPoint(Vector2 local) {
    return rectTransform().rect().Contains(local);
}

}  // namespace arena
