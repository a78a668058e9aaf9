#pragma once
// Scrollbar: a position from 0 to 1 along a track, shown by a handle that is `size` of the
// track long; the player drags the handle (or presses the track) to move it.

#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SlideDirection.h"

namespace arena {

/// A scroll position from 0 to 1 with a draggable handle.
class Scrollbar : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
public:
    /// The handle, placed within its parent (the track), or null.
    Ref<RectTransform> handleRect;
    /// Which end value 0 is at.
    SlideDirection direction = SlideDirection::LeftToRight;
    /// Handle length as a fraction of the track, 0 to 1.
    float size = 0.2f;
    /// Positions the value snaps to; 0 or 1 for none.
    int numberOfSteps = 0;
    /// Raised with the new value whenever it changes.
    Event<float> onValueChanged;

    template <class V>
    void Reflect(V& v) {
        Selectable::Reflect(v);
        v.Field("handleRect", handleRect);
        v.Field("direction", direction);
        v.Field("value", value_).Range(0, 1);
        v.Field("size", size).Range(0, 1);
        v.Field("numberOfSteps", numberOfSteps).Range(0, 10000);
        v.Field("onValueChanged", onValueChanged);
        v.Op("SetValue", &Scrollbar::SetValue);
    }

    /// The position, 0 to 1 (snapped to the steps when there are any).
    float value() const { return Clamp(value_); }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    void OnPointerDown(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }
    void OnDrag(PointerEventData& e) override;
    void Update() override { UpdateVisuals(); }
    void UpdateVisuals();

private:
    float Clamp(float v) const;
    void SetFromPointer(const PointerEventData& e);

    float value_ = 0;
};

}  // namespace arena
