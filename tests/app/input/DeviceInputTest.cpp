/*
 * Feeds hand-built SDL events to DeviceInput and checks what they leave in an InputState, so no
 * window or real device is needed. Small builders make one event each, and the fixture sends them
 * through Apply. Its DeviceInput and InputState live for the whole test, which lets a test play a
 * sequence such as press, repeat and release. The key table and the stick scaling are static
 * functions and are checked directly.
 */
#include "app/input/DeviceInput.h"

#include <gtest/gtest.h>

namespace arena::app {
namespace {

// Width and height differ, so a mix-up of the two shows in the expected positions.
constexpr int kW = 1280, kH = 720;

// The event starts zeroed, so fields a test leaves alone hold no stray values.
SDL_Event Key(SDL_Scancode code, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat;
    return e;
}

SDL_Event PadButton(SDL_GameControllerButton b, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.button = Uint8(b);
    return e;
}

SDL_Event Stick(SDL_GameControllerAxis axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = Uint8(axis);
    e.caxis.value = value;
    return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, with y growing downwards.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

class Devices : public ::testing::Test {
protected:
    DeviceInput devices;
    InputState state;
    void Apply(const SDL_Event& e) { devices.Apply(e, state, kW, kH); }
    bool Held(KeyCode k) const { return state.held[std::size_t(k)]; }
};

struct KeyCase {
    SDL_Scancode code;
    KeyCode key;
};

// SDL numbers the digit keys 1 to 9 and then 0, so 0 cannot share the offset of the others and has
// its own row. Keypad Enter and the Android back key fold onto Return and Escape, and a key
// without a counterpart gives None.
TEST(DeviceKeys, MapByPhysicalPosition) {
    const KeyCase cases[] = {
        {SDL_SCANCODE_A, KeyCode::A},
        {SDL_SCANCODE_Z, KeyCode::Z},
        {SDL_SCANCODE_0, KeyCode::Alpha0},
        {SDL_SCANCODE_1, KeyCode::Alpha1},
        {SDL_SCANCODE_9, KeyCode::Alpha9},
        {SDL_SCANCODE_F12, KeyCode::F12},
        {SDL_SCANCODE_KP_ENTER, KeyCode::Return},
        {SDL_SCANCODE_ESCAPE, KeyCode::Escape},
        {SDL_SCANCODE_AC_BACK, KeyCode::Escape},
        {SDL_SCANCODE_LEFT, KeyCode::LeftArrow},
        {SDL_SCANCODE_RCTRL, KeyCode::RightControl},
        {SDL_SCANCODE_CAPSLOCK, KeyCode::None},
    };
    for (const KeyCase& c : cases)
        EXPECT_EQ(DeviceInput::KeyOf(c.code), c.key) << SDL_GetScancodeName(c.code);
}

// ClearTransient stands for the end of a frame. The repeat then finds the key already down and
// must leave it held; only the release ends it.
TEST_F(Devices, KeyRepeatsDoNotRestartAHeldKey) {
    Apply(Key(SDL_SCANCODE_SPACE, true));
    state.ClearTransient();
    Apply(Key(SDL_SCANCODE_SPACE, true, true));
    EXPECT_TRUE(Held(KeyCode::Space));
    Apply(Key(SDL_SCANCODE_SPACE, false));
    EXPECT_FALSE(Held(KeyCode::Space));
}

// A y of 20 from the top becomes 700 from the bottom. SDL counts left, middle, right as 1, 2, 3,
// so merely subtracting one would turn the right button into Mouse2.
TEST_F(Devices, MouseYIsFlippedToTheBottomLeftOriginAndButtonsRenumbered) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_RIGHT;
    e.button.x = 100;
    e.button.y = 20;
    Apply(e);
    EXPECT_EQ(state.pointer, Vector2(100, kH - 20));
    EXPECT_TRUE(Held(KeyCode::Mouse1)) << "SDL's right button is the engine's button 1";
    EXPECT_FALSE(Held(KeyCode::Mouse2));
}

// SDL can send a mouse event for a finger too, marked by this id. Taking it would press Mouse0 on
// top of the touch.
TEST_F(Devices, MouseCopiesOfFingersAreIgnored) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.which = SDL_TOUCH_MOUSEID;
    e.button.button = SDL_BUTTON_LEFT;
    Apply(e);
    EXPECT_FALSE(Held(KeyCode::Mouse0)) << "the finger itself is the touch; no second press";
}

// SDL's finger ids can be any number, so they are mapped to the lowest free small id: 9001 becomes
// 0 and 42 becomes 1. The second finger lands at (960, 540), its y flipped from 0.25 to 0.75.
TEST_F(Devices, TwoFingersAreTwoTouchesWithStableIdsThatAreReused) {
    Apply(Finger(SDL_FINGERDOWN, 9001, 0.25f, 0.5f));
    Apply(Finger(SDL_FINGERDOWN, 42, 0.75f, 0.25f));
    ASSERT_EQ(state.touches.size(), 2u);
    EXPECT_EQ(state.touches[0].id, 0);
    EXPECT_EQ(state.touches[1].id, 1);
    EXPECT_EQ(state.touches[1].position, Vector2(0.75f * kW, 0.75f * kH));
    Apply(Finger(SDL_FINGERMOTION, 42, 0.5f, 0.5f));
    EXPECT_EQ(state.touches[1].position, Vector2(0.5f * kW, 0.5f * kH));
    Apply(Finger(SDL_FINGERUP, 9001, 0.25f, 0.5f));
    ASSERT_EQ(state.touches.size(), 1u);
    // Finger 42 keeps id 1 but is now first in the list, and the new touch comes after it with id
    // 0. List order therefore says nothing about ids.
    Apply(Finger(SDL_FINGERDOWN, 7, 0.1f, 0.1f));
    EXPECT_EQ(state.touches.back().id, 0) << "a lifted finger's id is free again";
}

TEST_F(Devices, TypedTextIsCollectedAsUtf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::snprintf(e.text.text, sizeof e.text.text, "%s", "勇者");
    Apply(e);
    EXPECT_EQ(state.text, "勇者");
}

struct PadCase {
    SDL_GameControllerButton button;
    KeyCode pad, alias;
};

// One button holds two keys, and its release must let go of both; a single key left behind fails
// the second check.
TEST_F(Devices, ControllerButtonsPressTheirJoystickButtonAndAlias) {
    const PadCase cases[] = {
        {SDL_CONTROLLER_BUTTON_A, KeyCode::JoystickButton0, KeyCode::Return},
        {SDL_CONTROLLER_BUTTON_X, KeyCode::JoystickButton2, KeyCode::F},
        {SDL_CONTROLLER_BUTTON_START, KeyCode::JoystickButton7, KeyCode::Escape},
    };
    for (const PadCase& c : cases) {
        Apply(PadButton(c.button, true));
        EXPECT_TRUE(Held(c.pad) && Held(c.alias)) << int(c.button);
        Apply(PadButton(c.button, false));
        EXPECT_FALSE(Held(c.pad) || Held(c.alias)) << int(c.button);
    }
}

// SDL's stick y grows downwards, hence the flipped sign. The range is lopsided, and -32768 must
// still give 1, not slightly more.
TEST_F(Devices, SticksHoldAxesOutsideTheDeadZoneAndGiveThemBackInside) {
    Apply(Stick(SDL_CONTROLLER_AXIS_LEFTX, 32767));
    Apply(Stick(SDL_CONTROLLER_AXIS_LEFTY, -32768));
    Apply(Stick(SDL_CONTROLLER_AXIS_RIGHTX, -32768));
    EXPECT_FLOAT_EQ(state.axes.at("Horizontal"), 1);
    EXPECT_FLOAT_EQ(state.axes.at("Vertical"), 1) << "stick up is +Vertical";
    EXPECT_FLOAT_EQ(state.axes.at("AttackHorizontal"), -1);
    // 3000 of 32767 is about 0.09, inside the dead zone. The entry is removed rather than set to
    // 0, because a stored 0 would keep overriding the keys.
    Apply(Stick(SDL_CONTROLLER_AXIS_LEFTX, 3000));
    EXPECT_EQ(state.axes.count("Horizontal"), 0u) << "centred: the keys have the axis again";
}

// The dead zone is 0.2, so 0.19 gives no value and 0.6 gives (0.6 - 0.2) / 0.8 = 0.5. The second
// argument flips the sign, as the vertical axes need.
TEST(DeviceSticks, ValuesPastTheDeadZoneAreRescaledToTheFullRange) {
    EXPECT_FALSE(DeviceInput::StickValue(int16_t(0.19f * 32767), false));
    EXPECT_NEAR(*DeviceInput::StickValue(int16_t(0.6f * 32767), false), 0.5f, 1e-3f);
    EXPECT_NEAR(*DeviceInput::StickValue(int16_t(-0.6f * 32767), true), 0.5f, 1e-3f);
}

}  // namespace
}  // namespace arena::app
