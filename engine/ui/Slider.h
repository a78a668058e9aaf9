#pragma once
// Slider: a value between minValue and maxValue that the player sets by pressing or dragging
// along it, drawn as a fill rectangle and a handle whose anchors follow the value. Loading bars
// and weapon rating bars are sliders set by code.

#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SlideDirection.h"

namespace arena {

/// A value on a range, set by code or by dragging.
class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
public:
    /// Stretched from the start to the value (within its parent), or null.
    Ref<RectTransform> fillRect;
    /// Placed at the value (within its parent), or null.
    Ref<RectTransform> handleRect;
    /// Which end the minimum is at.
    SlideDirection direction = SlideDirection::LeftToRight;
    /// The value at the start end.
    float minValue = 0;
    /// The value at the far end.
    float maxValue = 1;
    /// Values are rounded to whole numbers.
    bool wholeNumbers = false;
    /// Raised with the new value whenever it changes.
    Event<float> onValueChanged;

    template <class V>
    void Reflect(V& v) {
        Selectable::Reflect(v);
        v.Field("fillRect", fillRect);
        v.Field("handleRect", handleRect);
        v.Field("direction", direction);
        v.Field("minValue", minValue).Range(-1e9, 1e9);
        v.Field("maxValue", maxValue).Range(-1e9, 1e9);
        v.Field("wholeNumbers", wholeNumbers);
        v.Field("value", value_).Range(-1e9, 1e9);
        v.Field("onValueChanged", onValueChanged);
        v.Op("SetValue", &Slider::SetValue);
    }

    /// The value, within the range (and whole when wholeNumbers is set).
    float value() const { return Clamp(value_); }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// The value as a fraction of the range, 0 to 1.
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    void OnPointerDown(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }
    void OnDrag(PointerEventData& e) override;
    void Update() override { UpdateVisuals(); }
    /// Moves the fill and handle anchors to the value.
    void UpdateVisuals();

private:
    float Clamp(float v) const;
    void SetFromPointer(const PointerEventData& e);

    float value_ = 0;
};

}  // namespace arena
