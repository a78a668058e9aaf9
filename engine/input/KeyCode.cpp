/*
 * Translates between key codes and their names, both ways, from one table. KeyName indexes the
 * table by the enum's value, while KeyFromName searches a hash map built from the same table on
 * first use. What has no match becomes None or "None" rather than an error, so callers that care
 * must check for it.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <unordered_map>

namespace arena {
namespace {

// The position in this list is the enum's value, so a key added to KeyCode needs its name at the
// same place here; otherwise every later key gets the wrong name.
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
    // Asked for every key of every axis and button each frame: a table built once, and an
    // unset key (most alternates) answered without a lookup.
    if (name.empty()) return KeyCode::None;
    // The string_view keys point at string literals, which live as long as the program, so the map
    // owns no text.
    static const std::unordered_map<std::string_view, KeyCode> byName = [] {
        std::unordered_map<std::string_view, KeyCode> m;
        for (std::size_t i = 1; i < kNames.size(); ++i) m.emplace(kNames[i], KeyCode(i));
        return m;
    }();
    auto it = byName.find(name);
    return it == byName.end() ? KeyCode::None : it->second;
}

std::string_view KeyName(KeyCode key) {
    // A negative value turns into a huge unsigned one, so the single comparison below catches both
    // ends of the range.
    auto i = std::size_t(key);
    return i < kNames.size() ? kNames[i] : "None";
}

}  // namespace arena
