/*
 * Types scripted text into a focused InputField and checks its text, its label and the events it
 * raises. The fixture links field and label, records both events and clicks the field, so each
 * test starts with the edit already open.
 */
#include "engine/ui/InputField.h"
#include "support/UiTestContext.h"

namespace arena::test {
namespace {

class NameEntry : public UiTestContext {
protected:
    InputField* field = MakeWidget<InputField>("ChangeName", {0, 0}, {300, 50});
    Text* shown = MakeWidget<Text>("InputName", {0, 0}, {280, 40}, &field->gameObject());
    std::vector<std::string> changes, ends;

    void SetUp() override {
        field->textComponent = shown;
        field->characterLimit = 4;
        field->onValueChanged.AddListener([this](std::string s) { changes.push_back(s); });
        field->onEndEdit.AddListener([this](std::string s) { ends.push_back(s); });
        // The label lies over the middle of the field; switched off as a target, it leaves the
        // focusing click to the field itself.
        shown->raycastTarget = false;
        ClickAt(kMiddle);  // focus
    }
};

TEST_F(NameEntry, LimitCountsCharactersNotBytes) {
    ASSERT_TRUE(field->isFocused());
    script.Type("小明");
    // Two characters plus three make five, so the last is dropped at the limit of four. Each takes
    // three bytes in UTF-8, so a byte limit would cut far earlier.
    script.Type("你好呀", 1);
    RunScript();
    Step();
    EXPECT_EQ(field->text(), "小明你好");
    EXPECT_EQ(shown->text, "小明你好");
    EXPECT_EQ(changes, (std::vector<std::string>{"小明", "小明你好"}));
    field->SetText("王小明同學");
    EXPECT_EQ(field->text(), "王小明同");
}

TEST_F(NameEntry, BackspaceRemovesAWholeCharacterAndReturnEndsTheEdit) {
    script.Type("阿a");
    script.Tap(KeyCode::Backspace, 1).Tap(KeyCode::Backspace, 3);
    RunScript();
    EXPECT_EQ(field->text(), "");
    // One change per Backspace, the second removing all three bytes of the remaining character.
    EXPECT_EQ(changes, (std::vector<std::string>{"阿a", "阿", ""}));
    script.Type("Bo").Tap(KeyCode::Return, 1);
    RunScript();
    EXPECT_EQ(ends, (std::vector<std::string>{"Bo"}));
    EXPECT_FALSE(field->isFocused());
    script.Type("x");
    RunScript();
    EXPECT_EQ(field->text(), "Bo") << "no typing once the edit has ended";
}

TEST_F(NameEntry, TypedControlAndBrokenBytesAreCleanedAndFocusLossEndsTheEdit) {
    script.Type("a\r\n\xFF");
    RunScript();
    // The line breaks are dropped, while the byte that is not valid UTF-8 becomes U+FFFD, written
    // here as its three bytes.
    EXPECT_EQ(field->text(), "a\xEF\xBF\xBD");
    ClickAt({10, 10});
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(NameEntry, ReadOnlyAndNonInteractableFieldsIgnoreTyping) {
    field->readOnly = true;
    script.Type("x");
    RunScript();
    field->readOnly = false;
    field->interactable = false;
    script.Type("y");
    RunScript();
    EXPECT_EQ(field->text(), "");
}

}  // namespace
}  // namespace arena::test
