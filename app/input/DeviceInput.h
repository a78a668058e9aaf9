#pragma once
// DeviceInput: SDL device events as edits of the engine's input state. Keys by their physical
// position (scancodes, so WASD stays WASD on any layout), the mouse with y flipped to the
// engine's bottom-left origin, each finger as a touch (multi-touch drives both on-screen
// sticks at once), typed text from SDL's text input (so Chinese input methods work), and game
// controllers: the left stick holds "Horizontal"/"Vertical", the right stick holds the attack
// stick's "AttackHorizontal"/"AttackVertical", A confirms, B cancels, X dashes, Start pauses.
// Keys and controller buttons go through the player's bindings (KeyBindings) on the way, and a
// rebinding in progress takes the next one instead of the game.
// Pure translation: tests feed it hand-made events without starting SDL.

#include "engine/input/InputState.h"

#include <SDL2/SDL_events.h>

#include <cstdint>
#include <map>

namespace arena::app {

class DeviceInput {
public:
    /// Stick deflection below this counts as centred and gives the axis back to the keys.
    static constexpr float kDeadZone = 0.2f;

    /// Applies one event for a window of `height` pixels (the touch area is `width` x `height`).
    void Apply(const SDL_Event& e, InputState& state, int width, int height);

    /// Whether the player last played with a mouse, the keys or a controller rather than a
    /// finger (true until a finger touches the screen): the on-screen sticks show only to a
    /// finger.
    bool pointsWithMouse() const { return mouse_; }

    static KeyCode KeyOf(SDL_Scancode code);
    /// The engine keys a controller button presses (its joystick button and the key of the
    /// action bound to it: Return for A, F for X, Escape for Start unless rebound).
    static std::pair<KeyCode, KeyCode> KeysOf(SDL_GameControllerButton button);
    /// A raw stick value (-32768..32767) as [-1, 1] with the dead zone cut out, or nullopt.
    static std::optional<float> StickValue(std::int16_t raw, bool invert);

private:
    static std::pair<KeyCode, KeyCode> Pad(KeyCode button);
    static void ApplyKey(KeyCode physical, bool down, InputState& state);
    void ApplyTouch(const SDL_TouchFingerEvent& f, bool up, InputState& state, int w, int h);
    void ApplyStick(const SDL_ControllerAxisEvent& a, InputState& state);
    int TouchId(SDL_FingerID finger);

    std::map<SDL_FingerID, int> fingers_;
    bool mouse_ = true;
};

}  // namespace arena::app
