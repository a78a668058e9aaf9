#pragma once
// KeyBindings: the keys and controller buttons the player has chosen for the game's actions,
// kept in the preferences ("Bind.<action>", a key number). The game itself reads fixed keys
// (W/A/S/D for the movement axes, F to dash, Escape to pause, Return to confirm); a binding
// makes the device layer report a different physical key as that fixed one, so every reader of
// the keys follows the player's choice without knowing of it. A fixed key whose action was
// moved elsewhere reports nothing; keys that no action owns pass through as they are (the
// arrow keys, Space as the second dash key).
//
// The controls page rebinds by capture: it names an action, and the next physical key (or
// button) the device layer sees is offered here instead of reaching the game.

#include "engine/input/KeyCode.h"

#include <array>
#include <optional>
#include <string>

namespace arena::app {

/// One action the player can rebind.
struct KeyAction {
    /// Its preference name is "Bind." + id.
    const char* id;
    /// What the controls page calls it.
    const char* label;
    /// The key the game reads for it.
    KeyCode logical;
    /// A controller button (JoystickButton0..7) rather than a keyboard key.
    bool pad;
    KeyCode defaultKey;
};

class KeyBindings {
public:
    static constexpr std::array<KeyAction, 9> kActions{{
        {"MoveUp", "向上移動", KeyCode::W, false, KeyCode::W},
        {"MoveDown", "向下移動", KeyCode::S, false, KeyCode::S},
        {"MoveLeft", "向左移動", KeyCode::A, false, KeyCode::A},
        {"MoveRight", "向右移動", KeyCode::D, false, KeyCode::D},
        {"Dash", "衝刺", KeyCode::F, false, KeyCode::F},
        {"Pause", "暫停", KeyCode::Escape, false, KeyCode::Escape},
        {"PadDash", "衝刺", KeyCode::F, true, KeyCode::JoystickButton2},
        {"PadPause", "暫停", KeyCode::Escape, true, KeyCode::JoystickButton7},
        {"PadConfirm", "確認", KeyCode::Return, true, KeyCode::JoystickButton0},
    }};

    /// The key or button bound to action `i` now.
    static KeyCode Bound(std::size_t i);
    /// Binds action `i` to `key`: empty when done, else why it was refused (a key another
    /// action has, a key of the window's own, a key where a button belongs or the reverse).
    static std::optional<std::string> Bind(std::size_t i, KeyCode key);
    /// Every action back to its own key.
    static void ResetAll();

    /// What the game sees for a physical keyboard key.
    static KeyCode Translate(KeyCode physical);
    /// The key a physical controller button also presses (its action's key), or None.
    static KeyCode PadAlias(KeyCode button);
    /// A key's name as the controls page shows it ("W", "Esc", "X", "Start").
    static std::string Name(KeyCode key);

    /// Starts waiting for the key of action `i`; the next physical key goes to TakeCaptured.
    static void BeginCapture(std::size_t i);
    static void CancelCapture();
    /// The action waiting for its key, if any.
    static std::optional<std::size_t> Capturing();
    /// Called by the device layer for every physical key or button that goes down: true when a
    /// capture took it (it then does not reach the game).
    static bool Offer(KeyCode physical);
    /// The key captured since the last call, if any; the capture then ends.
    static std::optional<KeyCode> TakeCaptured();
};

}  // namespace arena::app
