#pragma once
// EventTrigger: pointer press, release and click as events that data files bind operations
// to, with fixed arguments where wanted (a one-button attack control binds ChangeIf with true
// to the press and false to the release).

#include "engine/core/Core.h"
#include "engine/ui/EventHandlers.h"

namespace arena {

/// Raises bindable events when the pointer presses, releases or clicks this object.
class EventTrigger : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler {
public:
    /// Raised when a pointer goes down on the object.
    Event<> onPointerDown;
    /// Raised when the pointer that pressed the object comes up, wherever it is.
    Event<> onPointerUp;
    /// Raised on a press and release over the object.
    Event<> onPointerClick;

    template <class V>
    void Reflect(V& v) {
        v.Field("onPointerDown", onPointerDown);
        v.Field("onPointerUp", onPointerUp);
        v.Field("onPointerClick", onPointerClick);
    }

    void OnPointerDown(PointerEventData&) override { onPointerDown.Invoke(); }
    void OnPointerUp(PointerEventData&) override { onPointerUp.Invoke(); }
    void OnPointerClick(PointerEventData&) override { onPointerClick.Invoke(); }
};

}  // namespace arena
