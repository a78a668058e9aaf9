/*
 * Keeps the entry's text and focus. Selecting or submitting starts an edit, typed input goes
 * through SetText, and submitting again or losing the selection ends it. Each frame Update copies
 * the text to the display widget and shows the placeholder only while the text is empty.
 */
#include "engine/ui/InputField.h"

#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/core/Utf8.h"

namespace arena {

std::string InputField::Limited(std::string value) const {
    value = Utf8::Sanitise(value);
    if (characterLimit > 0) value = Utf8::Truncate(value, std::size_t(characterLimit));
    return value;
}

std::string InputField::text() const {
    // Reflect can fill text_ directly, without SetText, so the text is limited on reading too.
    return Limited(text_);
}

void InputField::SetText(std::string value) {
    value = Limited(std::move(value));
    if (value == text_) return;
    text_ = value;
    onValueChanged.Invoke(text_);
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    focused_ = IsInteractable();
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    EndEdit();
}

void InputField::EndEdit() {
    if (!focused_) return;
    // Cleared before the event, so an edit ended by Return is not reported again on deselection.
    focused_ = false;
    onEndEdit.Invoke(text());
}

void InputField::OnUpdateSelected() {
    if (!focused_ || readOnly || !IsInteractable()) return;
    // Backspace goes first, so it removes an old character, not one typed this frame.
    if (Input::GetKeyDown(KeyCode::Backspace)) SetText(Utf8::DropLast(text()));
    const std::string& typed = Input::inputString();
    if (!typed.empty()) SetText(text() + typed);
}

void InputField::OnSubmit() {
    // Return finishes the edit; the next Return (or a press) starts another.
    if (focused_)
        EndEdit();
    else
        focused_ = IsInteractable();
}

void InputField::Update() {
    if (Text* shown = textComponent.Get()) shown->text = text();
    if (Graphic* hint = placeholder.Get()) hint->gameObject().SetActive(text().empty());
}

}  // namespace arena
