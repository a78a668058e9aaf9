#include "engine/ui/Graphic.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace arena {

void Graphic::Awake() {
    rectTransform();
}

RectTransform& Graphic::rectTransform() {
    RectTransform* r = GetComponent<RectTransform>();
    return r ? *r : *gameObject().AddComponent<RectTransform>();
}

Canvas* Graphic::canvas() const {
    return Canvas::RootOf(gameObject());
}

bool Graphic::HitsLocalPoint(Vector2 local) {
    return rectTransform().rect().Contains(local);
}

}  // namespace arena
