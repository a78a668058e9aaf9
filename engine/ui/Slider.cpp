/*
 * Keeps a value on a range and shows it through the anchors of a fill and a handle. Pointer input
 * becomes a fraction of the track, then a value through SetNormalizedValue and SetValue, which
 * notifies listeners only if the resulting value differs.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace arena {

float Slider::Clamp(float v) const {
    // The ends may be given in either order, but std::clamp needs the lower one first. A value
    // that is not finite becomes the lower end.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(std::isfinite(v) ? v : lo, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
    const float before = value();
    SetValueWithoutNotify(v);
    if (value() != before) onValueChanged.Invoke(value());
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = Clamp(v);
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero. A backwards one works: from 10 to 0, the value 2.5
    // gives -7.5 / -10 = 0.75.
    if (maxValue == minValue) return 0;
    return math::Clamp01((value() - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float t) {
    SetValue(minValue + (maxValue - minValue) * math::Clamp01(t));
}

void Slider::UpdateVisuals() {
    const int axis = AxisOf(direction);
    const bool reversed = IsReversed(direction);
    const float n = normalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        // Reversed, the fill grows from the far end: at 0.25 it spans 0.75 to 1.
        fill->anchorMin[axis] = reversed ? 1 - n : 0;
        fill->anchorMax[axis] = reversed ? 1 : n;
    }
    if (RectTransform* handle = handleRect.Get())
        handle->anchorMin[axis] = handle->anchorMax[axis] = reversed ? 1 - n : n;
}

void Slider::SetFromPointer(const PointerEventData& e) {
    // The handle's parent is the preferred track, then the fill's parent, then the slider's own
    // rectangle, so a slider without either part can still be dragged.
    RectTransform* area = handleRect ? handleRect->parentRect()
                          : fillRect ? fillRect->parentRect()
                                     : nullptr;
    if (!area) area = GetComponent<RectTransform>();
    if (!area) return;
    if (auto t = PointerAlong(*area, e, direction)) SetNormalizedValue(*t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) SetFromPointer(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (IsInteractable()) SetFromPointer(e);
}

}  // namespace arena
