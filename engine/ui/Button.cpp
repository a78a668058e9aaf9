/*
 * Clicks and submits both go through Press, which checks interactability before raising the event.
 */
#include "engine/ui/Button.h"

namespace arena {

void Button::Press() {
    if (IsInteractable()) onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

}  // namespace arena
