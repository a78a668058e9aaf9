/*
 * Turns a held pointer, or a pair of input axes while no pointer holds the stick, into one shared
 * deflection that the value getters read. A press claims the stick by pointer id, drags recompute
 * the deflection, and the matching release clears it. Update writes the same state from the axes,
 * so it stays out while a pointer is down. Start records the position to which moving sticks
 * return, so it must run before the first release.
 */
#include "engine/ui/VariableJoystick.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

namespace arena {

void VariableJoystick::Start() {
    if (background) restPosition_ = background->anchoredPosition;
    if (joystickType != JoystickType::Fixed && background)
        background->gameObject().SetActive(false);
}

void VariableJoystick::Update() {
    if (pressed_ || (horizontalAxis.empty() && verticalAxis.empty())) return;
    Vector2 d{horizontalAxis.empty() ? 0.0f : Input::GetAxisRaw(horizontalAxis),
              verticalAxis.empty() ? 0.0f : Input::GetAxisRaw(verticalAxis)};
    if (axisOptions == AxisOptions::Horizontal) d.y = 0;
    if (axisOptions == AxisOptions::Vertical) d.x = 0;
    const float length = glm::length(d);
    if (length <= deadZone) {
        // The flag makes this reset run once, on the first frame the axes are back within the dead
        // zone, not on every idle frame.
        if (byAxes_) {
            byAxes_ = false;
            input_ = {0, 0};
            if (handle) handle->SetAnchoredPosition({0, 0});
        }
        return;
    }
    byAxes_ = true;
    // Diagonal axes of (1, 1) have length 1.41 and become (0.71, 0.71); shorter deflections keep
    // their strength.
    input_ = length > 1 ? d / length : d;
    if (handle) handle->SetAnchoredPosition(input_ * Radius() * handleRange);
}

Vector2 VariableJoystick::Radius() const {
    const Vector2 size = background ? background->rect().size() : Vector2(0);
    // The floor keeps the division in Deflection finite when the background is missing or has no
    // size.
    return {std::max(size.x * 0.5f, 1e-3f), std::max(size.y * 0.5f, 1e-3f)};
}

float VariableJoystick::Horizontal() const {
    return snapX ? Snap(input_.x, 0) : input_.x;
}
float VariableJoystick::Vertical() const {
    return snapY ? Snap(input_.y, 1) : input_.y;
}

float VariableJoystick::Snap(float value, int axis) const {
    if (value == 0) return 0;
    if (axisOptions == AxisOptions::Both) {
        // Near the other axis (within 22.5 degrees of it) a snapped value is 0.
        const float angle = math::Angle(Vector3(input_, 0), axis == 0 ? math::kUp : math::kRight);
        // For input (0.9, 0.3) the angle from up is about 72 degrees, so x snaps to 1, while the
        // angle from right is about 18, so y gives 0.
        if (angle < 22.5f || angle > 157.5f) return 0;
    }
    return value > 0 ? 1.0f : -1.0f;
}

void VariableJoystick::MoveBackgroundTo(const PointerEventData& e) {
    RectTransform* area = background ? background->parentRect() : nullptr;
    Vector3 world;
    if (!area || !RectTransformUtility::ScreenPointToWorldPointInRectangle(
                     *area, e.position, e.pressEventCamera, world))
        return;
    background->gameObject().SetActive(true);
    background->transform().SetPosition(world);
    background->Sync();
}

void VariableJoystick::OnPointerDown(PointerEventData& e) {
    if (pressed_ || !background) return;
    pressed_ = true;
    byAxes_ = false;  // a finger takes over from the controller
    pointer_ = e.pointerId;
    // The background moves first, so that the deflection OnDrag measures below starts from its new
    // middle.
    if (joystickType != JoystickType::Fixed) MoveBackgroundTo(e);
    onPointerDown.Invoke();
    OnDrag(e);
}

Vector2 VariableJoystick::Deflection(const PointerEventData& e) const {
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*background, e.position,
                                                                  e.pressEventCamera, local))
        return {0, 0};
    Vector2 d = (local - background->rect().center()) / Radius();
    if (axisOptions == AxisOptions::Horizontal) d.y = 0;
    if (axisOptions == AxisOptions::Vertical) d.x = 0;
    return d;
}

void VariableJoystick::OnDrag(PointerEventData& e) {
    if (!pressed_ || e.pointerId != pointer_ || !background) return;
    Vector2 d = Deflection(e);
    const float length = glm::length(d);
    if (joystickType == JoystickType::Dynamic && length > moveThreshold) {
        // Only the excess past the threshold moves the base: at length 1.5 with a threshold of 1
        // it shifts half a radius towards the finger.
        background->SetAnchoredPosition(background->anchoredPosition +
                                        d / length * (length - moveThreshold) * Radius());
        d = d / length * moveThreshold;
    }
    input_ = length <= deadZone ? Vector2(0) : length > 1 ? d / glm::length(d) : d;
    if (handle) handle->SetAnchoredPosition(input_ * Radius() * handleRange);
}

void VariableJoystick::OnPointerUp(PointerEventData& e) {
    if (pressed_ && e.pointerId == pointer_) Release();
}

void VariableJoystick::Release() {
    pressed_ = false;
    input_ = {0, 0};
    if (handle) handle->SetAnchoredPosition({0, 0});
    if (joystickType != JoystickType::Fixed && background) {
        background->SetAnchoredPosition(restPosition_);
        background->gameObject().SetActive(false);
    }
    // The state is cleared before the event, so listeners already read a zero value and
    // isPressed() as false.
    onPointerUp.Invoke();
}

}  // namespace arena
