#include "engine/input/KeyCode.h"

#include <array>

namespace arena {
namespace {

constexpr std::array<const char*, kKeyCount> kNames = {
    "None",
    "A",
    "B",
    "C",
    "D",
    "E",
    "F",
    "G",
    "H",
    "I",
    "J",
    "K",
    "L",
    "M",
    "N",
    "O",
    "P",
    "Q",
    "R",
    "S",
    "T",
    "U",
    "V",
    "W",
    "X",
    "Y",
    "Z",
    "Alpha0",
    "Alpha1",
    "Alpha2",
    "Alpha3",
    "Alpha4",
    "Alpha5",
    "Alpha6",
    "Alpha7",
    "Alpha8",
    "Alpha9",
    "Space",
    "Escape",
    "Return",
    "Tab",
    "Backspace",
    "Delete",
    "LeftShift",
    "RightShift",
    "LeftControl",
    "RightControl",
    "LeftAlt",
    "RightAlt",
    "UpArrow",
    "DownArrow",
    "LeftArrow",
    "RightArrow",
    "F1",
    "F2",
    "F3",
    "F4",
    "F5",
    "F6",
    "F7",
    "F8",
    "F9",
    "F10",
    "F11",
    "F12",
    "Mouse0",
    "Mouse1",
    "Mouse2",
    "JoystickButton0",
    "JoystickButton1",
    "JoystickButton2",
    "JoystickButton3",
    "JoystickButton4",
    "JoystickButton5",
    "JoystickButton6",
    "JoystickButton7",
};

}  // namespace

const std::array<const char*, kKeyCount> EnumNames<KeyCode>::names = kNames;

KeyCode KeyFromName(std::string_view name) {
    for (std::size_t i = 1; i < kNames.size(); ++i)
        if (kNames[i] == name) return KeyCode(i);
    return KeyCode::None;
}

std::string_view KeyName(KeyCode key) {
    auto i = std::size_t(key);
    return i < kNames.size() ? kNames[i] : "None";
}

}  // namespace arena
