/*
 * Plays touches, mouse moves and controller axes into VariableJoystick widgets and checks the
 * values, the knob and the press events that come out. MakeStick builds the stick with its
 * background and knob, and HoldAt and Lift queue finger input and run it frame by frame. A finger
 * stays down between scripts until it is lifted, so a test can read the stick while it is held.
 * Deflection is the distance from the middle divided by the background's radius of 50, limited to
 * length 1.
 */
#include "engine/ui/VariableJoystick.h"
#include "support/UiTestContext.h"

namespace arena::test {
namespace {

/// A stick whose area is 400 x 400 around `centre`, background radius 50.
class Sticks : public UiTestContext {
protected:
    VariableJoystick* MakeStick(const std::string& name, Vector2 offset) {
        auto* stick = MakeWidget<VariableJoystick>(name, offset, {400, 400});
        RectTransform* bg = MakeRect("Background", {0, 0}, {100, 100}, &stick->gameObject());
        // The pictures are kept out of pointer hits, so a press lands on the stick's own 400 x 400
        // area.
        bg->gameObject().AddComponent<Image>()->raycastTarget = false;
        RectTransform* knob = MakeRect("Handle", {0, 0}, {40, 40}, &bg->gameObject());
        knob->gameObject().AddComponent<Image>()->raycastTarget = false;
        // The stick does not find its parts by name; both references must be set before input is
        // played.
        stick->background = bg;
        stick->handle = knob;
        return stick;
    }
    VariableJoystick* stick = MakeStick("JoyStick", {-300, 0});
    const Vector2 centre = kMiddle + Vector2(-300, 0);

    /// Finger 0 down at the middle, then at `offset` from it; values read while held.
    void HoldAt(Vector2 offset) {
        // The press and the move are in separate frames, so the offset arrives as a drag of a
        // finger that is already down.
        script.At(0, [this](InputState& s) { s.Touch(0, centre); });
        script.At(1, [this, offset](InputState& s) { s.Touch(0, centre + offset); });
        RunScript();
    }
    void Lift() {
        script.At(0, [](InputState& s) { s.Lift(0); });
        RunScript();
    }
};

// One deflection and the values expected from it. With no snapping the value is offset / 50, cut
// to length 1: (30, -40) gives (0.6, -0.8).
struct DeflectionCase {
    const char* name;
    Vector2 offset;  ///< pixels from the middle
    // Compared with the length of the deflection, where 1 is the rim. Offset (5, 5) has length
    // 0.14 and is dropped at 0.2, while 15 / 50 = 0.3 passes and is not rescaled.
    float deadZone;
    AxisOptions axes;
    // Turns each axis into -1, 0 or 1 according to direction. (5, 1) lies close to the x axis, so
    // y becomes 0; (-10, -10) sets both axes, giving a vector longer than 1.
    bool snap;
    Vector2 value;
};

class StickValues : public Sticks, public ::testing::WithParamInterface<DeflectionCase> {};

TEST_P(StickValues, DeflectionGivesTheValues) {
    const DeflectionCase& c = GetParam();
    stick->deadZone = c.deadZone;
    stick->axisOptions = c.axes;
    stick->snapX = stick->snapY = c.snap;
    HoldAt(c.offset);
    EXPECT_TRUE(stick->isPressed());
    EXPECT_NEAR(stick->Horizontal(), c.value.x, 1e-4f);
    EXPECT_NEAR(stick->Vertical(), c.value.y, 1e-4f);
}

// Beyond the rim the direction survives the clamp: (-120, 160) has length 200 and gives (-0.6,
// 0.8).
INSTANTIATE_TEST_SUITE_P(
    Joystick, StickValues,
    ::testing::Values(
        DeflectionCase{"Half", {25, 0}, 0, AxisOptions::Both, false, {0.5f, 0}},
        DeflectionCase{"Diagonal", {30, -40}, 0, AxisOptions::Both, false, {0.6f, -0.8f}},
        DeflectionCase{"BeyondTheRimIsClamped", {0, 150}, 0, AxisOptions::Both, false, {0, 1}},
        DeflectionCase{"BeyondTheRimKeepsTheDirection",
                       {-120, 160},
                       0,
                       AxisOptions::Both,
                       false,
                       {-0.6f, 0.8f}},
        DeflectionCase{"InsideTheDeadZone", {5, 5}, 0.2f, AxisOptions::Both, false, {0, 0}},
        DeflectionCase{"JustPastTheDeadZone", {0, -15}, 0.2f, AxisOptions::Both, false, {0, -0.3f}},
        DeflectionCase{"HorizontalOnly", {20, 40}, 0, AxisOptions::Horizontal, false, {0.4f, 0}},
        DeflectionCase{"SnappedSmallDeflection", {5, 1}, 0, AxisOptions::Both, true, {1, 0}},
        DeflectionCase{"SnappedDiagonal", {-10, -10}, 0, AxisOptions::Both, true, {-1, -1}}),
    [](const auto& info) { return info.param.name; });

TEST_F(Sticks, HandleFollowsTheFingerWithinItsRangeAndSpringsBack) {
    RectTransform* knob = stick->handle.Get();
    Step();  // lays the new widgets out
    // Read after a layout frame, because it is compared exactly with the position after release.
    const Vector3 rest = knob->transform().position();
    stick->handleRange = 0.5f;
    HoldAt({80, 60});  // beyond the rim: direction (0.8, 0.6)
    // The knob moves by direction x radius x handleRange: 0.8 x 50 x 0.5 = 20 across and 0.6 x 50
    // x 0.5 = 15 up.
    EXPECT_NEAR(knob->anchoredPosition.x, 0.8f * 50 * 0.5f, 1e-3f);
    EXPECT_NEAR(knob->anchoredPosition.y, 0.6f * 50 * 0.5f, 1e-3f);
    EXPECT_GT(glm::length(knob->transform().position() - rest), 1)
        << "the world position moves with it";
    Lift();
    EXPECT_FALSE(stick->isPressed());
    EXPECT_EQ(stick->Direction(), Vector2(0));
    EXPECT_EQ(knob->transform().position(), rest) << "back exactly at rest";
}

TEST_F(Sticks, TwoFingersHoldTwoSticksAtOnce) {
    // The two areas are 400 wide with middles 600 apart, so they do not overlap and each finger
    // belongs to one stick.
    VariableJoystick* attack = MakeStick("AtkBtn", {300, 0});
    const Vector2 attackCentre = kMiddle + Vector2(300, 0);
    script.At(0, [&](InputState& s) { s.Touch(0, centre); });
    script.At(1, [&](InputState& s) {
        s.Touch(0, centre + Vector2(0, 50));
        // Finger 5 is not the second finger by index, which shows that the stick remembers the
        // pointer's id.
        s.Touch(5, attackCentre);
    });
    script.At(2, [&](InputState& s) { s.Touch(5, attackCentre + Vector2(-25, 0)); });
    RunScript();
    EXPECT_NEAR(stick->Vertical(), 1, 1e-4f);
    EXPECT_NEAR(attack->Horizontal(), -0.5f, 1e-4f);
    EXPECT_EQ(attack->pointerId(), 5);
    script.At(0, [](InputState& s) { s.Lift(5); });
    RunScript();
    EXPECT_FALSE(attack->isPressed());
    EXPECT_TRUE(stick->isPressed()) << "lifting one finger leaves the other stick held";
    EXPECT_NEAR(stick->Vertical(), 1, 1e-4f);
}

TEST_F(Sticks, PressAndReleaseEventsForTheAttackStick) {
    int downs = 0, ups = 0;
    stick->onPointerDown.AddListener([&] { ++downs; });
    stick->onPointerUp.AddListener([&] { ++ups; });
    // The drag in the second frame must not count as another press.
    HoldAt({10, 0});
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 0);
    Lift();
    EXPECT_EQ(ups, 1);
}

TEST_F(Sticks, FloatingStickStartsWhereThePressLands) {
    stick->joystickType = JoystickType::Floating;
    Step();  // Start hides the background until a press
    EXPECT_FALSE(stick->background->gameObject().activeSelf());
    // The press is far from the area's middle. Measured from there the stick would be clamped at
    // the rim; measured from the press, 25 up gives 25 / 50 = 0.5.
    const Vector2 press = centre + Vector2(100, -100);
    script.At(0, [&](InputState& s) { s.Touch(0, press); });
    script.At(1, [&](InputState& s) { s.Touch(0, press + Vector2(0, 25)); });
    RunScript();
    EXPECT_TRUE(stick->background->gameObject().activeSelf());
    EXPECT_NEAR(stick->Vertical(), 0.5f, 1e-4f);
    EXPECT_NEAR(stick->Horizontal(), 0, 1e-4f);
    Lift();
    EXPECT_FALSE(stick->background->gameObject().activeSelf());
    // The background moved to the press and must return to its own place, ready for the next one.
    EXPECT_EQ(stick->background->anchoredPosition, Vector2(0));
}

TEST_F(Sticks, MouseWorksTheStickToo) {
    script.MovePointer(centre).Press(KeyCode::Mouse0).MovePointer(centre + Vector2(-50, 0), 1);
    RunScript();
    EXPECT_NEAR(stick->Horizontal(), -1, 1e-4f);
    script.Release(KeyCode::Mouse0);
    RunScript();
    EXPECT_EQ(stick->Horizontal(), 0);
}

TEST_F(Sticks, AControllerStickWorksItWhenNoFingerDoes) {
    // The axes are read by these names; the overrides below act as the controller.
    stick->horizontalAxis = "AttackHorizontal";
    stick->verticalAxis = "AttackVertical";
    stick->deadZone = 0.1f;
    RectTransform* knob = stick->handle.Get();
    input.SetAxisOverride("AttackHorizontal", 0.05f);  // inside the dead zone: at rest
    input.SetAxisOverride("AttackVertical", 0.0f);
    Step();
    EXPECT_EQ(stick->Direction(), Vector2(0));
    input.SetAxisOverride("AttackHorizontal", 0.9f);
    input.SetAxisOverride("AttackVertical", 0.9f);  // past the rim: clamped to length 1
    Step();
    EXPECT_NEAR(glm::length(stick->Direction()), 1, 1e-5f);
    // (0.9, 0.9) is about 1.27 long, so it is cut to (0.707, 0.707), and the knob goes 0.707 x 50,
    // about 35.4, to the side.
    EXPECT_NEAR(knob->anchoredPosition.x, std::sqrt(0.5f) * 50, 1e-3f) << "the knob moves";
    EXPECT_FALSE(stick->isPressed()) << "no pointer holds it";
    // A finger takes over while it holds the stick, and the axes come back when it lets go.
    HoldAt({-50, 0});
    EXPECT_NEAR(stick->Horizontal(), -1, 1e-5f);
    Lift();
    // The axes are still at 0.9 but are read again in a frame, so the stick needs one after the
    // lift.
    Step();
    EXPECT_NEAR(stick->Horizontal(), std::sqrt(0.5f), 1e-5f);
    input.SetAxisOverride("AttackHorizontal", 0.0f);
    input.SetAxisOverride("AttackVertical", 0.0f);
    Step();
    EXPECT_EQ(stick->Direction(), Vector2(0));
    EXPECT_EQ(knob->anchoredPosition, Vector2(0)) << "springs back";
}

}  // namespace
}  // namespace arena::test
