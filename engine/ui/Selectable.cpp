#include "engine/ui/Selectable.h"

#include "engine/ui/UiSystem.h"

namespace arena {

void Selectable::Select() {
    if (IsInteractable()) UiSystem::Of(World::Current()).SetSelected(&gameObject());
}

SelectionState Selectable::state() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    return selected_ ? SelectionState::Selected : SelectionState::Normal;
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pointerDown_ = true;
    Select();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pointerDown_ = false;
}

void Selectable::OnDisable() {
    pointerDown_ = false;
    // A switched-off widget cannot keep the focus.
    UiSystem* ui = World::Current().FindSystem<UiSystem>();
    if (ui && ui->selected() == &gameObject()) ui->SetSelected(nullptr);
}

}  // namespace arena
