/*
 * Tests a screen point against the mask's rectangle through the root canvas's event camera, and
 * collects enabled masks by climbing the parents from the object itself.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace arena {

bool RectMask2D::ContainsScreenPoint(Vector2 screen) {
    auto* rect = GetComponent<RectTransform>();
    // Without a rectangle there is nothing to clip to, so each point counts as inside.
    if (!rect) return true;
    Canvas* canvas = Canvas::RootOf(gameObject());
    return RectTransformUtility::RectangleContainsScreenPoint(
        *rect, screen, canvas ? canvas->eventCamera() : nullptr);
}

std::vector<RectMask2D*> RectMask2D::ClippersOf(const GameObject& object) {
    std::vector<RectMask2D*> out;
    for (const Transform* t = &object.transform(); t; t = t->parent())
        for (RectMask2D* m : t->gameObject().GetComponents<RectMask2D>())
            if (m->enabled()) out.push_back(m);
    return out;
}

}  // namespace arena
