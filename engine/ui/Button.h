#pragma once
// Button: raises `onClick` when clicked (a press and a release over it) or submitted while
// selected, as long as it is interactable. Listeners come from data files (bound by
// operation name) or are added and removed at run time by (object, operation).

#include "engine/ui/Selectable.h"

namespace arena {

/// A clickable widget with a click event.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    /// Raised once per click, listeners in the order added.
    Event<> onClick;

    template <class V>
    void Reflect(V& v) {
        Selectable::Reflect(v);
        v.Field("onClick", onClick);
        v.Op("Press", &Button::Press);
    }

    /// Clicks the button as the player would: nothing happens unless it is interactable.
    void Press();

    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit() override { Press(); }
};

}  // namespace arena
