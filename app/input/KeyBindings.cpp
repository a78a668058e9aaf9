/*
 * Maps physical keys and controller buttons to the fixed keys the game reads, and runs the capture
 * that picks a new binding. Bindings live in the preferences and are read back through Bound on
 * every lookup, so a change takes effect at once and there is no cache to refresh. A capture goes
 * from BeginCapture through Offer to TakeCaptured; it only yields a key, and the caller has to
 * pass that to Bind to store it.
 */
#include "app/input/KeyBindings.h"

#include "engine/core/ClassWide.h"
#include "engine/storage/Preferences.h"

#include <fmt/format.h>

namespace arena::app {
namespace {

// Both empty means idle, an action alone means waiting, and both set means a key is ready to be
// taken.
struct Capture {
    std::optional<std::size_t> action;
    std::optional<KeyCode> key;
};
ClassWide<Capture> capture{Capture{}};

std::string PrefName(const KeyAction& a) {
    return std::string("Bind.") + a.id;
}

bool IsPadButton(KeyCode k) {
    return k >= KeyCode::JoystickButton0 && k <= KeyCode::JoystickButton7;
}

bool IsMouse(KeyCode k) {
    return k >= KeyCode::Mouse0 && k <= KeyCode::Mouse2;
}

/// Why `key` cannot be action `i`'s, or nothing.
std::optional<std::string> Refusal(std::size_t i, KeyCode key) {
    const KeyAction& a = KeyBindings::kActions[i];
    if (a.pad && !IsPadButton(key)) return "請按控制器上的按鈕";
    if (!a.pad && (IsPadButton(key) || IsMouse(key) || key == KeyCode::None))
        return "請按鍵盤上的按鍵";
    if (key == KeyCode::F11 || key == KeyCode::F3)
        return fmt::format("「{}」留給視窗使用", KeyBindings::Name(key));
    // Comparing with Bound covers default and chosen keys alike. Skipping i itself lets an action
    // be bound again to the key it already has.
    for (std::size_t j = 0; j < KeyBindings::kActions.size(); ++j)
        if (j != i && KeyBindings::Bound(j) == key)
            return fmt::format("「{}」已是「{}」的按鍵", KeyBindings::Name(key),
                               KeyBindings::kActions[j].label);
    return std::nullopt;
}

}  // namespace

// The index is not checked here, so callers must keep it below kActions.size().
KeyCode KeyBindings::Bound(std::size_t i) {
    const KeyAction& a = kActions[i];
    const int stored = Preferences::GetInt(PrefName(a), int(a.defaultKey));
    // A hand-edited number outside the keys, or of the wrong kind, counts as never set.
    const KeyCode key = stored > 0 && stored < kKeyCount ? KeyCode(stored) : a.defaultKey;
    // A keyboard key stored for a controller action, or the reverse, falls back to the default,
    // for instance JoystickButton2 for PadDash.
    return IsPadButton(key) == a.pad ? key : a.defaultKey;
}

std::optional<std::string> KeyBindings::Bind(std::size_t i, KeyCode key) {
    if (i >= kActions.size()) return "沒有這個動作";
    if (auto why = Refusal(i, key)) return why;
    Preferences::SetInt(PrefName(kActions[i]), int(key));
    return std::nullopt;
}

void KeyBindings::ResetAll() {
    // With the entry gone, Bound falls back to defaultKey.
    for (const KeyAction& a : kActions) Preferences::DeleteKey(PrefName(a));
}

KeyCode KeyBindings::Translate(KeyCode physical) {
    // Current bindings are searched before defaults, so a freed default can serve another action.
    // With Dash moved to G, G reports F and F reports None; if Pause is then bound to F, F reports
    // Escape.
    for (std::size_t i = 0; i < kActions.size(); ++i)
        if (!kActions[i].pad && Bound(i) == physical) return kActions[i].logical;
    for (const KeyAction& a : kActions)
        if (!a.pad && a.defaultKey == physical) return KeyCode::None;  // its action moved away
    return physical;
}

KeyCode KeyBindings::PadAlias(KeyCode button) {
    for (std::size_t i = 0; i < kActions.size(); ++i)
        if (kActions[i].pad && Bound(i) == button) return kActions[i].logical;
    return KeyCode::None;
}

std::string KeyBindings::Name(KeyCode key) {
    static constexpr const char* kPad[] = {"A", "B", "X", "Y", "LB", "RB", "Back", "Start"};
    if (IsPadButton(key)) return kPad[int(key) - int(KeyCode::JoystickButton0)];
    switch (key) {
        case KeyCode::Escape:
            return "Esc";
        case KeyCode::Return:
            return "Enter";
        case KeyCode::UpArrow:
            return "↑";
        case KeyCode::DownArrow:
            return "↓";
        case KeyCode::LeftArrow:
            return "←";
        case KeyCode::RightArrow:
            return "→";
        default:
            return std::string(KeyName(key));
    }
}

void KeyBindings::BeginCapture(std::size_t i) {
    // Replacing the whole record also discards a key captured earlier but not yet taken.
    capture = Capture{i, std::nullopt};
}

void KeyBindings::CancelCapture() {
    capture = Capture{};
}

std::optional<std::size_t> KeyBindings::Capturing() {
    return capture.get().action;
}

bool KeyBindings::Offer(KeyCode physical) {
    Capture& c = capture.get();
    // Once a key is held, later presses are declined and go on to the game, so the first one
    // stands until it is taken.
    if (!c.action || c.key || physical == KeyCode::None) return false;
    c.key = physical;
    return true;
}

std::optional<KeyCode> KeyBindings::TakeCaptured() {
    Capture& c = capture.get();
    // While no key has come, the capture is left waiting, so this can be polled.
    if (!c.key) return std::nullopt;
    const KeyCode key = *c.key;
    c = Capture{};
    return key;
}

}  // namespace arena::app
