#pragma once
// Keys by name, as data files, scenarios and project settings spell them ("Escape", "Space",
// "F", "LeftArrow", "Mouse0").

#include <array>
#include <string>
#include <string_view>

namespace arena {

enum class KeyCode : int {
    None = 0,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    Space,
    Escape,
    Return,
    Tab,
    Backspace,
    Delete,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Mouse0,
    Mouse1,
    Mouse2,
    // Game controller buttons, fed by the app's controller support.
    JoystickButton0,
    JoystickButton1,
    JoystickButton2,
    JoystickButton3,
    JoystickButton4,
    JoystickButton5,
    JoystickButton6,
    JoystickButton7,
    Count
};

inline constexpr int kKeyCount = int(KeyCode::Count);

/// The key of a name, or KeyCode::None.
KeyCode KeyFromName(std::string_view name);
std::string_view KeyName(KeyCode key);

template <class E>
struct EnumNames;

/// Key fields in data files are written by name ("F", "Escape").
template <>
struct EnumNames<KeyCode> {
    static const std::array<const char*, kKeyCount> names;
};

}  // namespace arena
