/*
 * Routes each SDL event to the part of the input state it changes: keys, pointer, mouse buttons,
 * touches, text or axes. Apply is the entry point; it drops mouse events made from touches, then
 * notes which kind of device is in use and hands the event to a helper. Presses of keys and
 * controller buttons are offered to a waiting capture before they are translated and stored.
 * Besides the device flag, the object keeps only the table of fingers now on the screen, which
 * must see each finger's release to free its number.
 */
#include "app/input/DeviceInput.h"

#include "app/input/KeyBindings.h"

#include <algorithm>
#include <cmath>

namespace arena::app {

// Letters, the digits 1 to 9 and the F keys map by their offset in the range, which needs both
// enums to run in the same order without gaps: SDL_SCANCODE_C is two past A, so it gives
// KeyCode::A + 2. Zero is handled in the switch because SDL places it after 9.
KeyCode DeviceInput::KeyOf(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return KeyCode(int(KeyCode::A) + (code - SDL_SCANCODE_A));
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return KeyCode(int(KeyCode::Alpha1) + (code - SDL_SCANCODE_1));
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12)
        return KeyCode(int(KeyCode::F1) + (code - SDL_SCANCODE_F1));
    switch (code) {
        case SDL_SCANCODE_0:
            return KeyCode::Alpha0;
        case SDL_SCANCODE_SPACE:
            return KeyCode::Space;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK:  // a phone's back button: the same back key
            return KeyCode::Escape;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return KeyCode::Return;
        case SDL_SCANCODE_TAB:
            return KeyCode::Tab;
        case SDL_SCANCODE_BACKSPACE:
            return KeyCode::Backspace;
        case SDL_SCANCODE_DELETE:
            return KeyCode::Delete;
        case SDL_SCANCODE_LSHIFT:
            return KeyCode::LeftShift;
        case SDL_SCANCODE_RSHIFT:
            return KeyCode::RightShift;
        case SDL_SCANCODE_LCTRL:
            return KeyCode::LeftControl;
        case SDL_SCANCODE_RCTRL:
            return KeyCode::RightControl;
        case SDL_SCANCODE_LALT:
            return KeyCode::LeftAlt;
        case SDL_SCANCODE_RALT:
            return KeyCode::RightAlt;
        case SDL_SCANCODE_UP:
            return KeyCode::UpArrow;
        case SDL_SCANCODE_DOWN:
            return KeyCode::DownArrow;
        case SDL_SCANCODE_LEFT:
            return KeyCode::LeftArrow;
        case SDL_SCANCODE_RIGHT:
            return KeyCode::RightArrow;
        default:
            // None is turned down by KeyBindings::Offer, so a key without a counterpart cannot end
            // up as a binding.
            return KeyCode::None;
    }
}

std::pair<KeyCode, KeyCode> DeviceInput::KeysOf(SDL_GameControllerButton button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return Pad(KeyCode::JoystickButton0);
        case SDL_CONTROLLER_BUTTON_B:
            return Pad(KeyCode::JoystickButton1);
        case SDL_CONTROLLER_BUTTON_X:
            return Pad(KeyCode::JoystickButton2);
        case SDL_CONTROLLER_BUTTON_Y:
            return Pad(KeyCode::JoystickButton3);
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return Pad(KeyCode::JoystickButton4);
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return Pad(KeyCode::JoystickButton5);
        case SDL_CONTROLLER_BUTTON_BACK:
            return Pad(KeyCode::JoystickButton6);
        case SDL_CONTROLLER_BUTTON_START:
            return Pad(KeyCode::JoystickButton7);
        default:
            return {KeyCode::None, KeyCode::None};
    }
}

std::pair<KeyCode, KeyCode> DeviceInput::Pad(KeyCode button) {
    // The alias is looked up on each call, so a new binding applies from the next button event.
    return {button, KeyBindings::PadAlias(button)};
}

void DeviceInput::ApplyKey(KeyCode physical, bool down, InputState& state) {
    // A key the controls page is waiting for goes to it, not to the game.
    if (down && KeyBindings::Offer(physical)) return;
    const KeyCode key = KeyBindings::Translate(physical);
    // Translate gives None for a fixed key whose action now sits on another key, and such a key
    // must leave the state untouched.
    if (key != KeyCode::None) state.SetKey(key, down);
}

std::optional<float> DeviceInput::StickValue(std::int16_t raw, bool invert) {
    // -32768 / 32767 falls just below -1, hence the clamp.
    float v = std::max(float(raw) / 32767.0f, -1.0f);
    if (std::abs(v) < kDeadZone) return std::nullopt;
    // Rescale past the dead zone so that the stick still reaches every value up to full.
    float scaled = (std::abs(v) - kDeadZone) / (1 - kDeadZone) * (v < 0 ? -1.0f : 1.0f);
    return invert ? -scaled : scaled;
}

// Gives a finger the lowest number no other finger holds and keeps it until the finger lifts. If
// fingers 0 and 1 are down and 0 lifts, the next finger becomes 0 while the other stays 1.
int DeviceInput::TouchId(SDL_FingerID finger) {
    auto it = fingers_.find(finger);
    if (it != fingers_.end()) return it->second;
    int id = 0;
    while (std::any_of(fingers_.begin(), fingers_.end(), [&](auto& f) { return f.second == id; }))
        ++id;
    return fingers_[finger] = id;
}

void DeviceInput::ApplyTouch(const SDL_TouchFingerEvent& f, bool up, InputState& state, int w,
                             int h) {
    int id = TouchId(f.fingerId);
    if (up) {
        state.Lift(id);
        // Erasing the entry frees the number for reuse; the lift above still needed it.
        fingers_.erase(f.fingerId);
        return;
    }
    // SDL gives touch positions as fractions of the window from the top left. In an 800 x 600
    // window, (0.25, 0.25) becomes (200, 450).
    state.Touch(id, Vector2(f.x * float(w), (1 - f.y) * float(h)));
}

// An event carries one axis, so the dead zone applies to each axis by itself: a stick pushed
// almost straight up can hold the vertical axis while the horizontal one is released.
void DeviceInput::ApplyStick(const SDL_ControllerAxisEvent& a, InputState& state) {
    // SDL's stick y grows downwards; the engine's axes grow upwards.
    switch (a.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            state.SetAxis("Horizontal", StickValue(a.value, false));
            break;
        case SDL_CONTROLLER_AXIS_LEFTY:
            state.SetAxis("Vertical", StickValue(a.value, true));
            break;
        case SDL_CONTROLLER_AXIS_RIGHTX:
            state.SetAxis("AttackHorizontal", StickValue(a.value, false));
            break;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            state.SetAxis("AttackVertical", StickValue(a.value, true));
            break;
        default:
            break;
    }
}

/// SDL also reports every finger as a mouse; the engine makes its own pointer from touches, so
/// those copies would press twice.
namespace {
bool FromTouch(const SDL_Event& e) {
    // SDL_Event is a union, so the type must be checked before the matching member is read.
    if (e.type == SDL_MOUSEMOTION) return e.motion.which == SDL_TOUCH_MOUSEID;
    if (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP)
        return e.button.which == SDL_TOUCH_MOUSEID;
    return false;
}

}  // namespace

void DeviceInput::Apply(const SDL_Event& e, InputState& state, int width, int height) {
    // This must precede the switch: a copied button press would set mouse_ again just after the
    // finger had cleared it.
    if (FromTouch(e)) return;
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Auto-repeat is dropped, so a held key counts as one press and cannot fill a capture
            // that begins while it is down.
            if (e.key.repeat) break;
            mouse_ = true;  // keys, like a mouse, hide the on-screen sticks
            ApplyKey(KeyOf(e.key.keysym.scancode), e.type == SDL_KEYDOWN, state);
            break;
        case SDL_MOUSEMOTION:
            // Moving the mouse leaves mouse_ alone; it takes a button press or release to switch
            // away from touch.
            state.pointer = Vector2(float(e.motion.x), float(height - e.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            mouse_ = true;
            // SDL numbers left, middle, right; the engine numbers left, right, middle.
            static const int kButton[4] = {-1, 0, 2, 1};
            // Index 0 is a filler, since SDL counts buttons from 1. Buttons above 3 never index
            // the table; they still move the pointer but press nothing.
            int b = e.button.button <= 3 ? kButton[e.button.button] : -1;
            state.pointer = Vector2(float(e.button.x), float(height - e.button.y));
            if (b >= 0) state.SetMouseButton(b, e.type == SDL_MOUSEBUTTONDOWN);
            break;
        }
        case SDL_FINGERDOWN:
            mouse_ = false;
            ApplyTouch(e.tfinger, false, state, width, height);
            break;
        case SDL_FINGERMOTION:
            ApplyTouch(e.tfinger, false, state, width, height);
            break;
        case SDL_FINGERUP:
            ApplyTouch(e.tfinger, true, state, width, height);
            break;
        case SDL_TEXTINPUT:
            state.TypeText(e.text.text);
            break;
        case SDL_CONTROLLERAXISMOTION:
            mouse_ = true;
            ApplyStick(e.caxis, state);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            mouse_ = true;
            auto [pad, alias] = KeysOf(SDL_GameControllerButton(e.cbutton.button));
            bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
            // A captured button stops here, so neither its own key nor its alias goes down.
            if (down && KeyBindings::Offer(pad)) break;
            if (pad != KeyCode::None) state.SetKey(pad, down);
            // With the default bindings, X sets both JoystickButton2 and F, and its release clears
            // both.
            if (alias != KeyCode::None) state.SetKey(alias, down);
            break;
        }
        default:
            break;
    }
}

}  // namespace arena::app
