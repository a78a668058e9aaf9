#pragma once
// AtkBtn: the on-screen attack stick. It sits on the stick's handle: the handle leaving its rest
// position means "attack", and the stick's direction turns the player while aiming.

#include "engine/core/Core.h"
#include "engine/ui/VariableJoystick.h"

namespace arena::game {

/// The attack stick: sets the class-wide attack flag and turns the player along the stick.
class AtkBtn : public Component {
public:
    /// Two positions closer than this (squared world units) count as the same.
    static constexpr float kSamePositionSqr = 1e-10f;

    /// The attack input is held; read by every weapon.
    static inline ClassWide<bool> IfShoot;

    /// The handle's rest position (world), taken on the first frame.
    Vector3 StartPosition{0};
    /// The attack joystick whose values aim the player.
    Ref<VariableJoystick> variableJoystick;
    /// One-button layout: the handle's position is not the attack input.
    bool OneButton = false;
    /// Last aiming direction (unit length, or zero).
    Vector3 m_Movement{0};
    /// Kept for the templates; nothing reads it.
    float turnSpeed = 5;

    template <class V>
    void Reflect(V& v) {
        v.State("StartPosition", StartPosition);
        v.Field("variableJoystick", variableJoystick);
        v.Field("OneButton", OneButton);
        v.State("m_Movement", m_Movement);
        v.Field("turnSpeed", turnSpeed).Range(0, 100000);
        v.Op("ChangeIf", &AtkBtn::ChangeIf);
        v.Op("CharacterRotation", &AtkBtn::CharacterRotation);
    }

    void Start() override;
    void Update() override;
    /// Sets the attack flag; bound to the button's press and release in one-button layouts.
    void ChangeIf(bool value);
    /// Turns the player figure to look along the attack stick, when it is deflected.
    void CharacterRotation();

private:
    /// The handle's rest place relative to the stick's base, taken with StartPosition.
    Vector3 restLocal_{0};
};

}  // namespace arena::game
