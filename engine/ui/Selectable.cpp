/*
 * Holds the press and focus state shared by operable widgets and finds neighbours for directional
 * navigation. A press sets pointerDown_ and asks UiSystem for the focus; selected_ changes only
 * when OnSelect or OnDeselect is called. state() derives what to show from these flags and from
 * whether the widget is interactable.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiSystem.h"

namespace arena {
namespace {

/// The middle of a widget's rectangle in screen pixels.
Vector2 ScreenMiddle(const Selectable& s) {
    auto* rect = s.GetComponent<RectTransform>();
    if (!rect) return Vector2(s.transform().position());
    Vector3 sum{0};
    for (const Vector3& c : rect->GetWorldCorners()) sum += c;
    Canvas* canvas = Canvas::RootOf(s.gameObject());
    return RectTransformUtility::WorldToScreenPoint(canvas ? canvas->eventCamera() : nullptr,
                                                    sum / 4.0f);
}

}  // namespace

void Selectable::Select() {
    if (IsInteractable()) UiSystem::Of(World::Current()).SetSelected(&gameObject());
}

SelectionState Selectable::state() const {
    // The order is the priority: a disabled widget shows as disabled even while pressed or
    // selected, and a press hides the selection.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    return selected_ ? SelectionState::Selected : SelectionState::Normal;
}

Selectable* Selectable::FindSelectable(Vector2 direction) const {
    const Vector2 here = ScreenMiddle(*this);
    Selectable* best = nullptr;
    float bestScore = 0;
    for (Selectable* s : World::Current().FindComponents<Selectable>()) {
        if (s == this || !s->IsInteractable()) continue;
        const Vector2 offset = ScreenMiddle(*s) - here;
        const float along = glm::dot(direction, offset);
        // Skips widgets behind or exactly sideways, and those with the same middle, which would
        // divide by zero below.
        if (along <= 0) continue;
        // Near and straight ahead beats far or off to the side.
        const float score = along / glm::dot(offset, offset);
        // For a unit direction to the right, an offset of (100, 0) scores 100 / 10000 = 0.01 and
        // (50, 100) scores 50 / 12500 = 0.004, so the first wins. On a tie the earlier one found
        // is kept.
        if (score > bestScore) best = s, bestScore = score;
    }
    return best;
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pointerDown_ = true;
    Select();
}

void Selectable::OnPointerUp(PointerEventData&) {
    // Cleared without asking IsInteractable, so a widget switched off in mid-press does not stay
    // pressed.
    pointerDown_ = false;
}

void Selectable::OnDisable() {
    pointerDown_ = false;
    // A switched-off widget cannot keep the focus.
    UiSystem* ui = World::Current().FindSystem<UiSystem>();
    if (ui && ui->selected() == &gameObject()) ui->SetSelected(nullptr);
}

}  // namespace arena
