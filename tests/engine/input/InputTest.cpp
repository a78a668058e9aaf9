/*
 * Feeds keys, pointer, touches, text and axes into a world's input and reads them back through the
 * static Input functions. Changes made directly or by the script take effect when the world steps,
 * and the readings then describe that one frame. Tests therefore set input first, step, and check
 * before stepping again. Edges such as down, up and typed text last a single frame, while held
 * keys, touches and scripted axes stay until released.
 */
#include "support/InputTestContext.h"

#include <sstream>

namespace arena::test {
namespace {

using InputFrames = InputTestContext;

// The project's axes rise and fall at 3 units per second; 0.05 s frames move them by 0.15.
constexpr double kStep = 0.05;

struct AxisCase {
    const char* name;
    std::vector<std::pair<KeyCode, bool>> keys;  ///< applied before the first measured frame
    int frames;
    // raw is the value the keys ask for at once; smoothed is how far the axis has moved towards it
    // after the given frames.
    float raw, smoothed;
};

// Combines the input fixture with a parameter, so each case runs in its own new world.
class AxisSmoothing : public InputTestContext, public ::testing::WithParamInterface<AxisCase> {};

TEST_P(AxisSmoothing, MovesAtTheProjectRate) {
    const AxisCase& c = GetParam();
    for (auto [key, down] : c.keys) input.SetKey(key, down);
    Step(c.frames, kStep);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), c.raw);
    // The smoothed value is a sum of rounded float steps, so it gets a small tolerance.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), c.smoothed, 1e-5f);
}

// Rising: 4 frames of 0.15 make 0.6. ClampsAtOne: 20 frames would make 3, so the limit of 1 shows.
// AltKey: 2 frames the other way make -0.3. Opposite keys ask for 0, so the axis stays there.
INSTANTIATE_TEST_SUITE_P(
    Input, AxisSmoothing,
    ::testing::Values(AxisCase{"OneFrame", {{KeyCode::D, true}}, 1, 1, 0.15f},
                      AxisCase{"Rising", {{KeyCode::D, true}}, 4, 1, 0.6f},
                      AxisCase{"ClampsAtOne", {{KeyCode::D, true}}, 20, 1, 1},
                      AxisCase{"AltKey", {{KeyCode::LeftArrow, true}}, 2, -1, -0.3f},
                      AxisCase{
                          "OppositeKeysCancel", {{KeyCode::A, true}, {KeyCode::D, true}}, 3, 0, 0},
                      AxisCase{"Nothing", {}, 3, 0, 0}),
    [](const auto& info) { return info.param.name; });

TEST_F(InputFrames, AxisFallsBackAndSnapsThroughZeroOnATurn) {
    input.SetKey(KeyCode::D, true);
    Step(4, kStep);  // 0.6
    input.SetKey(KeyCode::D, false);
    Step(2, kStep);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.3f, 1e-5f) << "falls at the same rate";
    // The axis stands at 0.3. Moving on from there would give 0.15; reversing first sets it to 0,
    // and one step then gives -0.15.
    input.SetKey(KeyCode::A, true);
    Step(1, kStep);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.15f, 1e-5f) << "jumps to 0, then moves on";
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), -1);
}

TEST_F(InputFrames, AxisSmoothingKeepsGoingWhileTheGameIsPaused) {
    // Scaled frame time is now zero, so the axis can only move if smoothing goes by unscaled time.
    Time::SetTimeScale(0);
    input.SetKey(KeyCode::W, true);
    Step(2, kStep);
    EXPECT_NEAR(Input::GetAxis("Vertical"), 0.3f, 1e-5f);
}

TEST_F(InputFrames, ScriptedAxisHoldsBothValuesUntilReleased) {
    // Sets the axis at the start and lets go of it at frame 2, the third Step below. While held,
    // the value is not smoothed: 0.25 reads in full on the first frame.
    script.Axis("Horizontal", 0.25f).Axis("Horizontal", std::nullopt, 2);
    Step();
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.25f);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 0.25f);
    script.Axis("Custom", 2.0f);
    Step();
    EXPECT_FLOAT_EQ(Input::GetAxis("Custom"), 1) << "clamped to [-1, 1]";
    Step();
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 0) << "back to the keys";
}

TEST_F(InputFrames, UnknownAxisReadsZeroAndIsLoggedOnce) {
    LogCapture log;
    Step();
    // No axis has this spelling. Two reads through different functions share one log line, so
    // polling it every frame wouldn't flood the log.
    EXPECT_EQ(Input::GetAxis("Horizonal"), 0);
    EXPECT_EQ(Input::GetAxisRaw("Horizonal"), 0);
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.Contains("Horizonal"));
}

class KeyFrames : public InputTestContext {
protected:
    /// What a key reads on each frame: 'D' down (and held), 'H' held, 'U' up, '-' nothing.
    std::string KeyTrace(KeyCode key, int frames, const std::function<void(int)>& feed) {
        std::string trace;
        for (int f = 0; f < frames; ++f) {
            // Runs before the step, so what it sets for f is read in that same frame's letter.
            feed(f);
            Step();
            // Down is tested before held because a key reads as both on its first frame, and the
            // trace must show the press.
            trace += Input::GetKeyDown(key) ? 'D'
                     : Input::GetKeyUp(key) ? 'U'
                     : Input::GetKey(key)   ? 'H'
                                            : '-';
        }
        return trace;
    }
};

TEST_F(KeyFrames, KeyGoesDownAndUpOnExactlyOneFrame) {
    auto trace = KeyTrace(KeyCode::Escape, 6, [&](int f) {
        if (f == 1) input.SetKey(KeyCode::Escape, true);
        if (f == 4) input.SetKey(KeyCode::Escape, false);
    });
    EXPECT_EQ(trace, "-DHHU-");
}

TEST_F(KeyFrames, TapShorterThanAFrameStillReadsDownThenUp) {
    auto trace = KeyTrace(KeyCode::F, 4, [&](int f) {
        // Both changes come before the same step. The press is still reported on frame 1 and the
        // release is put off to frame 2, so a quick tap isn't lost.
        if (f == 1) input.SetKey(KeyCode::F, true), input.SetKey(KeyCode::F, false);
    });
    EXPECT_EQ(trace, "-DU-");
}

TEST_F(KeyFrames, AnAnsweredPressReadsUpForTheRestOfItsFrameOnly) {
    input.SetKey(KeyCode::Escape, true);
    Step();
    ASSERT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    // Takes away the press for later readers in this frame but leaves the key held. Cancel is
    // bound to Escape, so its press goes too.
    Input::UseKeyDown(KeyCode::Escape);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape)) << "the next reader sees no press";
    EXPECT_FALSE(Input::GetButtonDown("Cancel")) << "nor a button on that key";
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape)) << "the key is still held";
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space)) << "other keys are untouched";
    // The key must come up and go down again, since a key that stays held makes no new press.
    input.SetKey(KeyCode::Escape, false);
    Step();
    input.SetKey(KeyCode::Escape, true);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape)) << "the next press counts again";
}

TEST_F(InputFrames, NamedButtonsAndMouseButtons) {
    script.Tap(KeyCode::Space).Press(KeyCode::Mouse1);
    Step();
    EXPECT_TRUE(Input::GetButtonDown("Jump"));
    EXPECT_TRUE(Input::GetButton("Jump"));
    EXPECT_FALSE(Input::GetButtonDown("Cancel"));
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    // Numbers outside the mouse buttons must read as not pressed instead of reaching some other
    // key's state.
    for (int outOfRange : {-1, 3, 7}) EXPECT_FALSE(Input::GetMouseButton(outOfRange)) << outOfRange;
    Step();
    EXPECT_TRUE(Input::GetButtonUp("Jump"));
    EXPECT_FALSE(Input::GetButton("Jump"));
}

TEST_F(InputFrames, TouchPhasesAndTheFirstFingerAsThePointer) {
    // Finger 7 starts at x 100, moves 10 a frame to 110 and 120, and lifts on the fourth step.
    // Finger 3 lands on the second step and stays.
    script.Drag(7, {100, 100}, {120, 100}, 2).At(1, [](InputState& s) { s.Touch(3, {900, 50}); });
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0)) << "a finger is mouse button 0";
    Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10, 0));
    EXPECT_EQ(Input::GetTouch(1).fingerId, 3);
    EXPECT_EQ(Input::mousePosition(), Vector2(110, 100)) << "the first finger is the pointer";
    Step(2);  // finger 7 moves on, then lifts
    ASSERT_EQ(Input::touchCount(), 2);
    // Finger 3 has moved to index 0 and the lifted finger comes last, so an index does not
    // identify a finger across frames; fingerId does.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 7);
    // With finger 7 gone, the pointer passes to the finger still down.
    EXPECT_EQ(Input::mousePosition(), Vector2(900, 50));
}

TEST_F(InputFrames, LiftedFingerLeavesThePointerUntilTheMouseMoves) {
    input.SetPointer({5, 5});
    script.Drag(0, {300, 300}, {300, 300}, 1);
    RunScript();
    Step();
    // The mouse still reports (5, 5), but the pointer stays where the finger left it. A mouse
    // position that differs from the last one, as below, takes it back.
    EXPECT_EQ(Input::mousePosition(), Vector2(300, 300));
    EXPECT_FALSE(Input::GetMouseButton(0));
    input.SetPointer({6, 5});
    Step();
    EXPECT_EQ(Input::mousePosition(), Vector2(6, 5));
}

TEST_F(InputFrames, TypedTextLastsOneFrame) {
    script.Type("小明").Type("a", 0);
    Step();
    // Both pieces fall in the same frame and are joined in the order they were added.
    EXPECT_EQ(Input::inputString(), "小明a");
    Step();
    EXPECT_EQ(Input::inputString(), "");
}

}  // namespace
}  // namespace arena::test
