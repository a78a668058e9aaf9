/*
 * Checks that widget fields can be found by name and filled from JSON, the way data files set
 * them. ReadField looks a field up in the component's type information and runs that field's own
 * reader on its address, with OneTarget standing by to answer object references. RegisterUiTypes
 * is followed by a check of the names that data relies on. The remaining tests read values into
 * live widgets, then click or clone them to see that the result works.
 */
#include "engine/ui/Outline.h"
#include "engine/ui/RegisterUiTypes.h"
#include "engine/ui/Text.h"
#include "support/UiTestContext.h"

namespace arena::test {
namespace {

/// Resolves every reference text to one object, as a loader would resolve a path.
class OneTarget final : public ReadContext {
public:
    explicit OneTarget(Object* target) : target_(target) {}
    // The path text is ignored. For a GameObject target, `pick` chooses the part the field
    // expects; any other target, null included, is assigned as it is. The assignment happens at
    // once, so a field is complete when its read returns.
    void Reference(const std::string&, const RefExpect& expect,
                   std::function<void(Object*)> assign) override {
        auto* g = dynamic_cast<GameObject*>(target_);
        assign(g ? expect.pick(*g) : target_);
    }
    int LayerIndex(const std::string&) const override { return -1; }

private:
    Object* target_;
};

// The ASSERT leaves this helper but not the calling test, which goes on with the field unread.
void ReadField(Component& c, const std::string& field, const Json& value,
               Object* target = nullptr) {
    const TypeInfo& type = c.type();
    const FieldInfo* f = type.FindField(field);
    ASSERT_NE(f, nullptr) << type.name << "." << field;
    OneTarget ctx(target);
    f->ops->read(type.FieldAddress(&c, *f), value, ctx);
}

TEST(UiData, EveryWidgetIsRegisteredWithTheFieldsDataFilesName) {
    TypeRegistry& r = TypeRegistry::Global();
    RegisterUiTypes(r);
    // Renaming or dropping one of these fields breaks this test, because data refers to them by
    // these exact strings.
    const std::pair<const char*, std::vector<const char*>> contract[] = {
        {"Text", {"text", "color", "fontSize", "alignment"}},
        {"Image", {"sprite", "color", "fillAmount", "fillMethod", "fillOrigin", "type"}},
        {"Button", {"interactable", "onClick"}},
        {"Slider",
         {"value", "minValue", "maxValue", "wholeNumbers", "onValueChanged", "interactable"}},
        {"Scrollbar", {"value", "size", "onValueChanged"}},
        {"InputField", {"text", "characterLimit", "onValueChanged", "onEndEdit"}},
        {"Outline", {"effectColor"}},
        {"RectTransform", {"anchorMin", "anchorMax", "pivot", "anchoredPosition", "sizeDelta"}},
        {"Canvas", {"renderMode", "referenceResolution", "matchWidthOrHeight", "worldCamera"}},
        {"EventSystem", {"firstSelectedGameObject"}},
        {"EventTrigger", {"onPointerDown", "onPointerUp", "onPointerClick"}},
        {"Camera", {"fieldOfView", "nearClipPlane", "farClipPlane", "orthographic"}},
        {"VariableJoystick", {"deadZone", "handleRange", "background", "handle"}},
    };
    for (const auto& [type, fields] : contract) {
        const TypeInfo* info = r.Find(type);
        ASSERT_NE(info, nullptr) << type;
        for (const char* f : fields) EXPECT_NE(info->FindField(f), nullptr) << type << "." << f;
    }
}

using UiDataFiles = UiTestContext;

TEST_F(UiDataFiles, FieldValuesReadFromDataAsWritten) {
    auto* text = MakeWidget<Text>("Price", {0, 0}, {100, 30});
    ReadField(*text, "color", "#E5321B");
    ReadField(*text, "alignment", "MiddleCenter");
    EXPECT_EQ(text->alignment, TextAnchor::MiddleCenter);
    EXPECT_NEAR(text->color.r, 0xE5 / 255.0f, 1e-6f);
    auto* outline = text->gameObject().AddComponent<Outline>();
    // Fractions of 1 must come back as exact bytes: 138 / 255 is stored as 138, and an alpha of 1
    // as 255.
    ReadField(*outline, "effectColor", Json::array({138 / 255.0, 250 / 255.0, 240 / 255.0, 1}));
    EXPECT_EQ(outline->effectColor, (Color32{138, 250, 240, 255}));
    auto* image = MakeWidget<Image>("Icon", {0, 0}, {10, 10});
    ReadField(*image, "sprite", "asset:sprites/Handgun");
    EXPECT_EQ(image->sprite, (AssetRef{"sprites", "Handgun"}));
    // An enum name that does not exist is an error, not a silent default.
    EXPECT_THROW(ReadField(*image, "fillMethod", "Spiral"), FieldError);
}

TEST_F(UiDataFiles, ClickBoundByNameInDataSurvivesCloningIntoTheCopy) {
    auto* counter = Make("Menu")->AddComponent<ClickCounter>();
    auto* button = MakeWidget<Button>("Buy", {0, 0}, {80, 30});
    // "/Menu" is never looked up here: OneTarget supplies the counter's object, and "OnClick" is
    // then found by name on it.
    ReadField(*button, "onClick", Json::parse(R"([{"target": "/Menu", "op": "OnClick"}])"),
              &counter->gameObject());
    ClickAt(kMiddle);
    EXPECT_EQ(counter->clicks, 1);
    // A copy of the button calls the same outside listener.
    GameObject* copy = Instantiate(button->gameObject(), &canvas->transform());
    // The copy starts on top of the original, so it is moved 300 aside and the original switched
    // off; the second click can then come only from the copy.
    copy->GetComponent<RectTransform>()->SetAnchoredPosition({300, 0});
    button->gameObject().SetActive(false);
    ClickAt(kMiddle + Vector2(300, 0));
    EXPECT_EQ(counter->clicks, 2);
    // An operation that the target does not offer fails while the data is read, not later at the
    // click.
    EXPECT_THROW(
        ReadField(*button, "onClick", Json::parse(R"([{"target": "/Menu", "op": "Missing"}])"),
                  &counter->gameObject()),
        FieldError);
}

TEST_F(UiDataFiles, WidgetCopiesKeepTheirLayoutUnderANewParent) {
    RectTransform* pad = MakeRect("AimBG", {100, 50}, {120, 120});
    RectTransform* aim = MakeRect("Aim", {-200, -100}, {400, 200});
    Step();
    // Cloning under `aim` keeps the offset from the parent, not the place on screen, so the copy
    // moves with its new parent.
    GameObject* copy = Instantiate(pad->gameObject(), &aim->transform());
    auto* r = copy->GetComponent<RectTransform>();
    EXPECT_EQ(r->anchoredPosition, Vector2(100, 50));
    // The world position is computed by layout, so it needs a frame first. The screen's middle is
    // (640, 360), which gives x = 640 - 200 + 100 = 540 and y = 360 - 100 + 50 = 310.
    Step();
    const Vector3 p = copy->transform().position();
    EXPECT_NEAR(p.x, 640 - 200 + 100, 1e-3f);
    EXPECT_NEAR(p.y, 360 - 100 + 50, 1e-3f);
}

}  // namespace
}  // namespace arena::test
