#pragma once
// InputState: the raw device state one frame starts from. Sources (the app's devices, a script,
// a recorded run) edit it between frames; Input reads it once at the start of each frame and
// works out edges, touch phases and axes from it. Everything in it is plain data so that a run
// can be recorded frame by frame and replayed exactly.

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

#include <nlohmann/json.hpp>

#include <bitset>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace arena {

/// A finger on the screen.
struct TouchPoint {
    /// Stable for as long as the finger stays down; ids of lifted fingers may be reused.
    int id = 0;
    /// Screen pixels, origin at the bottom left.
    Vector2 position{0};
    bool operator==(const TouchPoint&) const = default;
};

struct InputState {
    /// Keys and mouse buttons held down.
    std::bitset<kKeyCount> held;
    /// Keys pressed and released again since the last frame: Input reads them as held for
    /// one frame so that a tap shorter than a frame is not lost.
    std::bitset<kKeyCount> tapped;
    /// Mouse position in screen pixels, origin at the bottom left.
    Vector2 pointer{0};
    /// Fingers on the screen, in the order they touched down.
    std::vector<TouchPoint> touches;
    /// UTF-8 text typed since the last frame.
    std::string text;
    /// Axes a script holds at a value in [-1, 1] (both smoothed and raw), by name.
    std::map<std::string, float> axes;
    /// The pointer is a finger rather than a mouse (the on-screen sticks are for fingers);
    /// the device source, or the autoplay pilot, says which.
    bool fingerPointer = false;
    /// The window lost the focus since the last frame (the pause menu opens).
    bool focusLost = false;

    bool operator==(const InputState& o) const;

    // ---- editing (sources) --------------------------------------------------------------
    void SetKey(KeyCode key, bool down);
    /// Mouse button 0 (left), 1 (right) or 2 (middle); others are ignored.
    void SetMouseButton(int button, bool down);
    /// Puts a finger down, or moves it when it is already down.
    void Touch(int id, Vector2 position);
    void Lift(int id);
    void TypeText(const std::string& utf8) { text += utf8; }
    /// Holds an axis at `value` (clamped to [-1, 1]); std::nullopt gives it back to the keys.
    void SetAxis(const std::string& name, std::optional<float> value);
    /// Releases every key, button and finger; pointer and held axes stay.
    void ReleaseAll();
    /// Forgets what only lasts until the frame has read it (taps, typed text).
    void ClearTransient();

    /// The key of a mouse button, or KeyCode::None out of range.
    static KeyCode MouseKey(int button);

    // ---- recording ----------------------------------------------------------------------
    /// Compact JSON: only what is not at rest is written.
    nlohmann::json ToJson() const;
    /// Reads ToJson's form; a malformed value throws std::runtime_error naming it.
    static InputState FromJson(const nlohmann::json& j);

private:
    /// Keys that went down since the last frame (so that a release can become a tap).
    std::bitset<kKeyCount> fresh_;
};

}  // namespace arena
