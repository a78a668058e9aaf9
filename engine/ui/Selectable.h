#pragma once
// Selectable: the base of widgets the player operates (buttons, sliders, scrollbars, input
// fields). It can be switched off (`interactable`), takes the focus when pressed, and tells
// the renderer which state to show.

#include "engine/core/Core.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"

namespace arena {

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

/// Base of operable widgets: whether it responds, and its press and focus state.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    /// Whether the widget responds to the player; when off it still stops pointer hits.
    bool interactable = true;
    /// The graphic that shows the widget's state (tinted by the renderer), or null.
    Ref<Graphic> targetGraphic;

    template <class V>
    void Reflect(V& v) {
        v.Field("interactable", interactable);
        v.Field("targetGraphic", targetGraphic);
    }

    bool IsInteractable() const { return interactable && isActiveAndEnabled(); }
    void SetInteractable(bool value) { interactable = value; }
    /// Takes the keyboard and gamepad focus.
    void Select();
    bool isPointerDown() const { return pointerDown_; }
    bool hasSelection() const { return selected_; }
    SelectionState state() const;
    /// Whether the widget keeps the arrow keys to itself while selected (text entry does).
    virtual bool HoldsKeyboard() const { return false; }
    /// The nearest interactable widget from this one's middle in a screen direction, or null.
    Selectable* FindSelectable(Vector2 direction) const;

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnSelect() override { selected_ = true; }
    void OnDeselect() override { selected_ = false; }
    void OnDisable() override;

private:
    bool pointerDown_ = false;
    bool selected_ = false;
};

}  // namespace arena
