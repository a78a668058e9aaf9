// The HUD bar: its text and fill, and the trailing fill that waits 1.5 s and drains at 0.1 a
// second, restarting with each new value.

#include "game/hud/UIProgressBar.h"
#include "support/WorldTestContext.h"

namespace arena::test {
namespace {

using game::UIProgressBar;

// The three widgets are wired in SetUp, after the bar was added, so the bar has to read them when
// it is used.
class ProgressBar : public WorldTestContext {
protected:
    GameObject* barObject = Make("Bar");
    UIProgressBar* bar = barObject->AddComponent<UIProgressBar>();
    Image* trailing = Make("Delay", &barObject->transform())->AddComponent<Image>();

    void SetUp() override {
        bar->textValue = Make("Value", &barObject->transform())->AddComponent<Text>();
        bar->imageProgress = Make("Fill", &barObject->transform())->AddComponent<Image>();
        bar->imageDelayProgress = trailing;
    }
};

struct TextCase {
    int current, max;
    const char* text;
    float fill;
};

class ProgressBarText : public ProgressBar, public ::testing::WithParamInterface<TextCase> {};

// The fill is current over max, 5 / 8 = 0.625, and is not clamped: -1 of 8 gives -0.125. A max of
// 0 gives a fill of 0 in place of a division by zero.
TEST_P(ProgressBarText, ShowsTwoDigitsAndTheFill) {
    bar->SetProgressBar(GetParam().current, 0, GetParam().max);
    EXPECT_EQ(bar->textValue->text, GetParam().text);
    EXPECT_FLOAT_EQ(bar->imageProgress->fillAmount, GetParam().fill);
}

INSTANTIATE_TEST_SUITE_P(UIProgressBar, ProgressBarText,
                         ::testing::Values(TextCase{5, 8, "05/08", 0.625f},
                                           TextCase{120, 150, "120/150", 0.8f},
                                           TextCase{0, 8, "00/08", 0},
                                           TextCase{-1, 8, "-01/08", -0.125f},
                                           TextCase{3, 0, "03/00", 0}));

// The drain starts at 1.5 s from a full fill. At 6.5 s it has run 5 s and left 0.5, at 11.4 s
// about 0.01 remains, and at 11.6 s it is exactly 0 and the animation flag is off.
TEST_F(ProgressBar, TrailingFillWaitsThenDrainsFromFullToEmptyInTenSeconds) {
    bar->SetProgressBar(0, 0, 8);
    RunFor(1.49);
    EXPECT_FLOAT_EQ(trailing->fillAmount, 1);
    RunFor(5.01);
    EXPECT_NEAR(trailing->fillAmount, 0.5, 0.01);
    RunFor(4.9);
    EXPECT_GT(trailing->fillAmount, 0);
    RunFor(0.2);
    EXPECT_EQ(trailing->fillAmount, 0);
    EXPECT_FALSE(bar->delayAnimation);
}

// The second value comes at 1 s. At 2.4 s only 1.4 s of the new wait have passed, so the fill is
// still full, though the first wait would have ended at 1.5 s; at 2.6 s it is draining.
TEST_F(ProgressBar, ANewValueRestartsTheDelay) {
    bar->SetProgressBar(4, 0, 8);
    RunFor(1);
    bar->SetProgressBar(2, 0, 8);
    RunFor(1.4);
    EXPECT_FLOAT_EQ(trailing->fillAmount, 1);
    RunFor(0.2);
    EXPECT_LT(trailing->fillAmount, 1);
}

// The target 6 / 8 lies above the trailing fill of 0.25. Draining works only downwards, so a gain
// is taken over in one jump, and still only after the wait.
TEST_F(ProgressBar, AGainMovesTheTrailingFillUpAtOnceAfterTheDelay) {
    trailing->fillAmount = 0.25f;
    bar->SetProgressBar(6, 0, 8);
    RunFor(1.6);
    EXPECT_FLOAT_EQ(trailing->fillAmount, 0.75f);
}

// With no trailing image there is nothing to drain, so the delay must not be started either.
TEST(ProgressBarParts, ABarWithoutWidgetsSkipsThem) {
    World world;
    auto* bar = world.CreateGameObject("Bar")->AddComponent<UIProgressBar>();
    bar->SetProgressBar(5, 0, 8);
    EXPECT_FALSE(bar->delayAnimation);
}

}  // namespace
}  // namespace arena::test
