#pragma once
// InputField: a one-line text entry. Pressing it gives it the focus; while focused it takes
// the text typed each frame, Backspace removes the last character, and Return (or losing the
// focus) ends the edit. Its text is always well-formed UTF-8 without control characters, and
// `characterLimit` counts characters, not bytes.

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include <string>

namespace arena {

/// A text entry widget with a character limit and change and end-of-edit events.
class InputField : public Selectable, public IUpdateSelectedHandler, public ISubmitHandler {
public:
    /// Most characters the text may hold; 0 for no limit.
    int characterLimit = 0;
    /// The text widget that shows the entry, or null.
    Ref<Text> textComponent;
    /// Shown while the entry is empty, or null.
    Ref<Graphic> placeholder;
    /// Refuses typing (the text can still be set by code).
    bool readOnly = false;
    /// Raised with the new text whenever it changes.
    Event<std::string> onValueChanged;
    /// Raised with the text when an edit ends (Return, or the focus moves away).
    Event<std::string> onEndEdit;

    template <class V>
    void Reflect(V& v) {
        Selectable::Reflect(v);
        v.Field("text", text_);
        v.Field("characterLimit", characterLimit).Range(0, 100000);
        v.Field("textComponent", textComponent);
        v.Field("placeholder", placeholder);
        v.Field("readOnly", readOnly);
        v.Field("onValueChanged", onValueChanged);
        v.Field("onEndEdit", onEndEdit);
        v.Op("SetText", &InputField::SetText);
    }

    /// The entry, within the character limit.
    std::string text() const;
    /// Replaces the entry (cleaned and cut to the limit); raises onValueChanged if it changed.
    void SetText(std::string value);
    bool isFocused() const { return focused_; }
    bool HoldsKeyboard() const override { return focused_; }

    void OnSelect() override;
    void OnDeselect() override;
    void OnUpdateSelected() override;
    void OnSubmit() override;
    void Update() override;

private:
    std::string Limited(std::string value) const;
    void EndEdit();

    std::string text_;
    bool focused_ = false;
};

}  // namespace arena
