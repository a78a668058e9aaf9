#pragma once
// StickFinger: one finger of the autoplay pilot on an on-screen stick. Holding a direction puts
// the finger down in the middle of the stick, then slides it out towards that direction; a zero
// direction lifts it, and the stick springs back. The finger goes through the input state like a
// real touch, so the stick, the widget system and everything reading them see a player's hand.

#include "engine/input/InputState.h"
#include "engine/ui/VariableJoystick.h"

#include <optional>

namespace arena::app {

/// The middle and half size of a widget's rectangle in screen pixels.
struct ScreenRect {
    Vector2 centre{0};
    Vector2 halfSize{0};
};
/// Where `rect` lies on the screen; nothing when it is not on a canvas.
std::optional<ScreenRect> ScreenRectOf(RectTransform& rect);

class StickFinger {
public:
    /// Deflection the finger slides out to, in stick radii (inside the rim).
    static constexpr float kReach = 0.9f;

    explicit StickFinger(int fingerId) : id_(fingerId) {}

    /// Holds `stick` towards `direction` (screen axes: x right, y up); zero lets go.
    void Hold(InputState& state, VariableJoystick& stick, Vector2 direction);
    void Lift(InputState& state);
    bool down() const { return down_; }

private:
    int id_;
    bool down_ = false;
    Vector2 pressedAt_{0};
};

}  // namespace arena::app
