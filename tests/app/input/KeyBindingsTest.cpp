// The player's key bindings: a physical key reported as its action's key, a moved key silent,
// keys no action owns untouched; controller buttons aliased the same way; refusals for a key
// taken, a key of the window, or a key where a button belongs; damaged stored values ignored.

#include "app/input/DeviceInput.h"
#include "app/input/KeyBindings.h"
#include "engine/storage/Preferences.h"

#include <gtest/gtest.h>

namespace arena::app {
namespace {

// Bindings are static and stored in the preferences, so they outlast a test. Resetting before and
// after keeps each test from seeing another's keys, even when one stops early at an ASSERT.
class Bindings : public ::testing::Test {
protected:
    void SetUp() override { KeyBindings::ResetAll(); }
    void TearDown() override { KeyBindings::ResetAll(); }
    // Positions in the table of actions; reordering that table means changing these too. Dash has
    // two entries, one for the keyboard and one for the controller.
    static constexpr std::size_t kUp = 0, kDash = 4, kPadDash = 6;
};

TEST_F(Bindings, UnboundKeysAreThemselves) {
    for (KeyCode k : {KeyCode::W, KeyCode::F, KeyCode::Escape, KeyCode::Space, KeyCode::UpArrow})
        EXPECT_EQ(KeyBindings::Translate(k), k);
    EXPECT_EQ(KeyBindings::PadAlias(KeyCode::JoystickButton2), KeyCode::F) << "X dashes";
    EXPECT_EQ(KeyBindings::PadAlias(KeyCode::JoystickButton7), KeyCode::Escape);
    EXPECT_EQ(KeyBindings::PadAlias(KeyCode::JoystickButton3), KeyCode::None);
}

// Bind returns nothing on success and the reason as text on refusal, so ASSERT_FALSE means the
// binding was accepted. Translate answers with the action's default key, the one the game reads.
TEST_F(Bindings, AMovedActionReadsItsNewKeyAndItsOldKeyFallsSilent) {
    ASSERT_FALSE(KeyBindings::Bind(kUp, KeyCode::I));
    EXPECT_EQ(KeyBindings::Translate(KeyCode::I), KeyCode::W);
    EXPECT_EQ(KeyBindings::Translate(KeyCode::W), KeyCode::None);
    EXPECT_EQ(KeyBindings::Translate(KeyCode::UpArrow), KeyCode::UpArrow) << "the arrows stay";
}

// W can go to dash only after up has moved to Q, since a key in use is refused. Afterwards W reads
// as F and Q as W.
TEST_F(Bindings, TwoActionsSwapThroughAFreeKey) {
    ASSERT_FALSE(KeyBindings::Bind(kUp, KeyCode::Q));
    ASSERT_FALSE(KeyBindings::Bind(kDash, KeyCode::W));
    EXPECT_EQ(KeyBindings::Translate(KeyCode::W), KeyCode::F);
    EXPECT_EQ(KeyBindings::Translate(KeyCode::Q), KeyCode::W);
}

// A refusal changes nothing: after three failed attempts dash is still on F.
TEST_F(Bindings, RefusalsSayWhy) {
    EXPECT_EQ(KeyBindings::Bind(kDash, KeyCode::S), "「S」已是「向下移動」的按鍵");
    EXPECT_EQ(KeyBindings::Bind(kDash, KeyCode::F11), "「F11」留給視窗使用");
    EXPECT_EQ(KeyBindings::Bind(kDash, KeyCode::JoystickButton1), "請按鍵盤上的按鍵");
    EXPECT_EQ(KeyBindings::Bind(kPadDash, KeyCode::G), "請按控制器上的按鈕");
    EXPECT_EQ(KeyBindings::Bind(kPadDash, KeyCode::JoystickButton7), "「Start」已是「暫停」的按鍵");
    EXPECT_EQ(KeyBindings::Bound(kDash), KeyCode::F);
    EXPECT_FALSE(KeyBindings::Bind(kDash, KeyCode::F)) << "its own key again is fine";
}

// The alias follows the action, so the old button is left with none.
TEST_F(Bindings, AButtonRebindMovesItsAlias) {
    ASSERT_FALSE(KeyBindings::Bind(kPadDash, KeyCode::JoystickButton5));
    EXPECT_EQ(KeyBindings::PadAlias(KeyCode::JoystickButton5), KeyCode::F);
    EXPECT_EQ(KeyBindings::PadAlias(KeyCode::JoystickButton2), KeyCode::None);
}

// Writing to the preferences directly goes round the checks in Bind. A negative number, zero, one
// past the keys and a controller button for a keyboard action each fall back to the default F.
TEST_F(Bindings, ADamagedStoredValueCountsAsNeverSet) {
    for (int bad : {-4, 0, 100000, int(KeyCode::JoystickButton1)}) {
        Preferences::SetInt("Bind.Dash", bad);
        EXPECT_EQ(KeyBindings::Bound(kDash), KeyCode::F) << bad;
    }
}

// The same G press is sent twice. During the capture it goes to TakeCaptured and leaves the held
// keys alone; once G is bound, it arrives as F and not as G.
TEST_F(Bindings, TheDeviceLayerHandsAWaitedKeyToTheCaptureNotTheGame) {
    DeviceInput device;
    InputState state;
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = SDL_SCANCODE_G;
    KeyBindings::BeginCapture(kDash);
    device.Apply(e, state, 1280, 720);
    EXPECT_FALSE(state.held.test(std::size_t(KeyCode::G)));
    EXPECT_EQ(KeyBindings::TakeCaptured(), KeyCode::G);
    ASSERT_FALSE(KeyBindings::Bind(kDash, KeyCode::G));
    device.Apply(e, state, 1280, 720);
    EXPECT_TRUE(state.held.test(std::size_t(KeyCode::F))) << "G now dashes";
    EXPECT_FALSE(state.held.test(std::size_t(KeyCode::G)));
}

}  // namespace
}  // namespace arena::app
