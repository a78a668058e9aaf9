/*
 * Drives a Slider and a Scrollbar by code and by pointer, checking the number each keeps and the
 * anchors it turns that number into. SetValue moves the fill and handle at once, while a direction
 * assigned to the slider shows after the next frame. Pointer moves are queued in `script` by frame
 * number and played back by Step or RunScript.
 */
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "support/UiTestContext.h"

namespace arena::test {
namespace {

class Sliders : public UiTestContext {
protected:
    Slider* slider = MakeWidget<Slider>("SliderAttack", {0, 0}, {200, 20});
    RectTransform* fill = MakeRect("Fill", {0, 0}, {0, 0}, &slider->gameObject());
    RectTransform* handle = MakeRect("Handle", {0, 0}, {10, 20}, &slider->gameObject());
    std::vector<float> changes;

    void SetUp() override {
        slider->fillRect = fill;
        slider->handleRect = handle;
        slider->onValueChanged.AddListener([this](float v) { changes.push_back(v); });
    }
};

TEST_F(Sliders, ValueIsClampedRoundedAndReportedOnlyWhenItChanges) {
    struct Case {
        float min, max;
        bool whole;
        float set, expected;
    };
    // 6.6 rounds to 7 with whole numbers on, a reversed range (10 down to 0) still accepts 5, and
    // NAN ends up as 0 rather than being stored.
    const Case cases[] = {{0, 1, false, 0.8f, 0.8f}, {0, 1, false, 3, 1},  {0, 1, false, -1, 0},
                          {0, 10, true, 6.6f, 7},    {10, 0, false, 5, 5}, {0, 1, false, NAN, 0}};
    for (const Case& c : cases) {
        slider->minValue = c.min;
        slider->maxValue = c.max;
        slider->wholeNumbers = c.whole;
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->value(), c.expected) << c.set;
    }
    // The cases above also reported changes. They left the value at 0, so the first 0.5 below is a
    // real change and the second is not.
    changes.clear();
    slider->minValue = 0;
    slider->maxValue = 1;
    slider->wholeNumbers = false;
    slider->SetValue(0.5f);
    slider->SetValue(0.5f);
    slider->SetValueWithoutNotify(0.2f);
    EXPECT_EQ(changes, (std::vector<float>{0.5f}));
}

TEST_F(Sliders, FillAndHandleFollowTheValue) {
    slider->SetValue(0.25f);
    EXPECT_FLOAT_EQ(fill->anchorMax.x, 0.25f);
    EXPECT_FLOAT_EQ(fill->anchorMin.x, 0);
    EXPECT_FLOAT_EQ(handle->anchorMin.x, 0.25f);
    slider->direction = SlideDirection::TopToBottom;
    Step();  // a direction set as data takes effect on the next frame
    // Top to bottom measures from the upper edge, so a value of 0.25 puts the fill's lower anchor
    // at 1 - 0.25 = 0.75.
    EXPECT_FLOAT_EQ(fill->anchorMin.y, 0.75f);
    EXPECT_FLOAT_EQ(handle->anchorMax.y, 0.75f);
}

TEST_F(Sliders, PressingAndDraggingSetTheValueFromThePointer) {
    // The slider is 200 wide around the middle: -50 is (100 - 50) / 200 = 0.25, and +60 is 160 /
    // 200 = 0.8.
    script.MovePointer(kMiddle + Vector2(-50, 0)).Press(KeyCode::Mouse0);
    script.MovePointer(kMiddle + Vector2(60, 5), 1).Release(KeyCode::Mouse0, 2);
    Step();
    EXPECT_NEAR(slider->value(), 0.25f, 1e-5f);
    Step();
    EXPECT_NEAR(slider->value(), 0.8f, 1e-5f) << "follows the drag from the first pixel";
    RunScript();
    slider->interactable = false;
    // A click here would set 0.5 if the slider still took input.
    ClickAt(kMiddle);
    EXPECT_NEAR(slider->value(), 0.8f, 1e-5f);
}

TEST_F(Sliders, ScrollbarSnapsToStepsAndPlacesItsHandle) {
    auto* bar = MakeWidget<Scrollbar>("WeaponScrollbar", {0, -200}, {20, 400});
    RectTransform* knob = MakeRect("Knob", {0, 0}, {0, 0}, &bar->gameObject());
    bar->handleRect = knob;
    bar->direction = SlideDirection::BottomToTop;
    bar->size = 0.25f;
    bar->SetValue(0.999f);
    // The handle fills 0.25 of the track, so its lower edge travels over the remaining 0.75.
    EXPECT_FLOAT_EQ(knob->anchorMin.y, 0.999f * 0.75f);
    EXPECT_FLOAT_EQ(knob->anchorMax.y, 0.999f * 0.75f + 0.25f);
    // Five steps allow 0, 0.25, 0.5, 0.75 and 1, so 0.3 snaps to 0.25.
    bar->numberOfSteps = 5;
    bar->SetValue(0.3f);
    EXPECT_FLOAT_EQ(bar->value(), 0.25f);
    // Pressing the bottom of the track puts the handle's middle there: value 0.
    ClickAt(kMiddle + Vector2(0, -390));
    EXPECT_FLOAT_EQ(bar->value(), 0);
}

}  // namespace
}  // namespace arena::test
