#pragma once
// VariableJoystick: the on-screen stick. A press inside its area takes a finger (or the mouse);
// while that pointer is held, its offset from the middle of the background, in background
// radii, is the stick's value: inside the dead zone it reads 0, beyond the rim it is clamped to
// length 1. The handle follows the finger within `handleRange` radii and springs back to the
// middle when the pointer comes up, and the value returns to 0.
//
// Fixed sticks stay put; Floating ones move their background to where the press lands;
// Dynamic ones also follow a finger that moves past `moveThreshold` radii. Each stick follows
// only the pointer that pressed it, so a movement stick and an attack stick work at once.
// The attack stick reads isPressed() and the press and release events besides the values.
//
// A stick may also follow a pair of input axes (a game controller's stick): while no pointer
// holds it and the axes are deflected past the dead zone, the axes are its value and move its
// handle, just as a finger would; it springs back when they return to rest.

#include "engine/core/Core.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"

#include <array>
#include <string>

namespace arena {

enum class JoystickType { Fixed, Floating, Dynamic };
enum class AxisOptions { Both, Horizontal, Vertical };

template <>
struct EnumNames<JoystickType> {
    static constexpr std::array<const char*, 3> names{"Fixed", "Floating", "Dynamic"};
};
template <>
struct EnumNames<AxisOptions> {
    static constexpr std::array<const char*, 3> names{"Both", "Horizontal", "Vertical"};
};

/// An on-screen stick giving horizontal and vertical values in [-1, 1].
class VariableJoystick : public Component,
                         public IPointerDownHandler,
                         public IInitializePotentialDragHandler,
                         public IDragHandler,
                         public IPointerUpHandler {
public:
    /// How far the handle travels, in background radii, 0 and up.
    float handleRange = 1;
    /// Deflections up to this length (in radii, 0 to 1) read as 0.
    float deadZone = 0;
    /// Which values the stick gives; the other reads 0.
    AxisOptions axisOptions = AxisOptions::Both;
    /// The horizontal value jumps to -1, 0 or 1.
    bool snapX = false;
    /// The vertical value jumps to -1, 0 or 1.
    bool snapY = false;
    /// Whether the stick stays put, starts where pressed, or also follows the finger.
    JoystickType joystickType = JoystickType::Fixed;
    /// Dynamic sticks follow a finger past this many radii, 0 and up.
    float moveThreshold = 1;
    /// The stick's round base; its middle is the rest position.
    Ref<RectTransform> background;
    /// The knob that follows the finger.
    Ref<RectTransform> handle;
    /// Raised when a pointer takes the stick.
    Event<> onPointerDown;
    /// Raised when that pointer lets go (the stick springs back).
    Event<> onPointerUp;
    /// Input axes that work the stick when no pointer holds it; empty: none.
    std::string horizontalAxis;
    std::string verticalAxis;

    template <class V>
    void Reflect(V& v) {
        v.Field("handleRange", handleRange).Range(0, 100);
        v.Field("deadZone", deadZone).Range(0, 1);
        v.Field("axisOptions", axisOptions);
        v.Field("snapX", snapX);
        v.Field("snapY", snapY);
        v.Field("joystickType", joystickType);
        v.Field("moveThreshold", moveThreshold).Range(0, 100);
        v.Field("background", background);
        v.Field("handle", handle);
        v.Field("onPointerDown", onPointerDown);
        v.Field("onPointerUp", onPointerUp);
        v.Field("horizontalAxis", horizontalAxis);
        v.Field("verticalAxis", verticalAxis);
    }

    float Horizontal() const;
    float Vertical() const;
    Vector2 Direction() const { return {Horizontal(), Vertical()}; }
    /// A pointer holds the stick.
    bool isPressed() const { return pressed_; }
    int pointerId() const { return pointer_; }

    void Start() override;
    void Update() override;
    void OnPointerDown(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }
    void OnDrag(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

private:
    Vector2 Radius() const;
    void MoveBackgroundTo(const PointerEventData& e);
    Vector2 Deflection(const PointerEventData& e) const;
    float Snap(float value, int axis) const;
    void Release();

    Vector2 input_{0};
    Vector2 restPosition_{0};
    bool pressed_ = false;
    bool byAxes_ = false;  ///< the axes, not a pointer, hold the stick off its rest
    int pointer_ = 0;
};

}  // namespace arena
