/*
 * Turns a wanted stick direction into touches on the input state. The first Hold with a nonzero
 * direction only presses, at the centre of the stick. Later calls slide from that stored point, so
 * a deflection takes at least two calls.
 */
#include "app/autoplay/StickFinger.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace arena::app {

std::optional<ScreenRect> ScreenRectOf(RectTransform& rect) {
    Canvas* canvas = Canvas::RootOf(rect.gameObject());
    if (!canvas) return std::nullopt;
    const auto corners = rect.GetWorldCorners();
    Vector2 low{0}, high{0};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vector2 p =
            RectTransformUtility::WorldToScreenPoint(canvas->eventCamera(), corners[i]);
        // The first corner seeds both bounds, as starting from zero would stretch the box to the
        // screen origin.
        low = i ? glm::min(low, p) : p;
        high = i ? glm::max(high, p) : p;
    }
    return ScreenRect{(low + high) * 0.5f, (high - low) * 0.5f};
}

void StickFinger::Hold(InputState& state, VariableJoystick& stick, Vector2 direction) {
    if (glm::dot(direction, direction) == 0) return Lift(state);
    if (!down_) {
        // A fixed stick is pressed on its base; a floating one brings its base to the press.
        RectTransform* base = stick.background.Get();
        const bool baseShown = base && base->gameObject().activeInHierarchy();
        auto* area = stick.GetComponent<RectTransform>();
        auto rect = baseShown ? ScreenRectOf(*base) : area ? ScreenRectOf(*area) : std::nullopt;
        // down_ stays false here, so the next Hold tries the press again.
        if (!rect) return;
        pressedAt_ = rect->centre;
        state.Touch(id_, pressedAt_);
        down_ = true;
        return;
    }
    auto radius = stick.background ? ScreenRectOf(*stick.background) : std::nullopt;
    // Halves of 100 and 80 give r = 80 and a slide of 72 pixels; without a rectangle r is 0 and
    // the finger stays at pressedAt_.
    const float r = radius ? std::min(radius->halfSize.x, radius->halfSize.y) : 0;
    state.Touch(id_, pressedAt_ + glm::normalize(direction) * r * kReach);
}

void StickFinger::Lift(InputState& state) {
    if (down_) state.Lift(id_);
    down_ = false;
}

}  // namespace arena::app
