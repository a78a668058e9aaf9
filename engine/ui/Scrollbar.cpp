/*
 * Keeps a position from 0 to 1 and lays out the handle by its anchors. Pointer presses and drags
 * go through SetFromPointer to SetValue, which raises onValueChanged, while SetValueWithoutNotify
 * lets an owner such as ScrollRect update the bar silently. Both store the clamped value and
 * refresh the handle.
 */
#include "engine/ui/Scrollbar.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace arena {

float Scrollbar::Clamp(float v) const {
    v = math::Clamp01(std::isfinite(v) ? v : 0);
    // With 5 steps there are 4 intervals, so 0.3 becomes round(1.2) / 4 = 0.25.
    if (numberOfSteps > 1) v = std::round(v * float(numberOfSteps - 1)) / float(numberOfSteps - 1);
    return v;
}

void Scrollbar::SetValue(float v) {
    const float before = value();
    SetValueWithoutNotify(v);
    // Compares snapped values, so dragging within one step raises nothing.
    if (value() != before) onValueChanged.Invoke(value());
}

void Scrollbar::SetValueWithoutNotify(float v) {
    value_ = Clamp(v);
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect.Get();
    if (!handle) return;
    const int axis = AxisOf(direction);
    const float s = math::Clamp01(size);
    // The handle travels only the track left over by its length: size 0.2 and value 0.5 span 0.4
    // to 0.6. Reversed, value 0 starts at 0.8.
    float start = value() * (1 - s);
    if (IsReversed(direction)) start = 1 - s - start;
    handle->anchorMin[axis] = start;
    handle->anchorMax[axis] = start + s;
}

void Scrollbar::SetFromPointer(const PointerEventData& e) {
    RectTransform* track = handleRect ? handleRect->parentRect() : GetComponent<RectTransform>();
    const float s = math::Clamp01(size);
    // A handle that fills the track has nowhere to go, and the division below would be by zero.
    if (!track || s >= 1) return;
    // The handle's middle follows the pointer.
    if (auto t = PointerAlong(*track, e, direction)) SetValue((*t - s * 0.5f) / (1 - s));
}

void Scrollbar::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) SetFromPointer(e);
}

void Scrollbar::OnDrag(PointerEventData& e) {
    if (IsInteractable()) SetFromPointer(e);
}

}  // namespace arena
