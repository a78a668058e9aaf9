#pragma once
// CharacterMovement: the mover of every walking figure, on the engine's capsule controller. It
// takes one frame's movement input (keyboard or movement joystick for the player, SetMovement
// from the AI), applies gravity and fading knock-back, and kills a figure that falls off the map.

#include "engine/core/Core.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/VariableJoystick.h"
#include "game/characters/Character.h"
#include "game/characters/ICharacterHealth.h"

namespace arena::game {

/// Walks a figure on its character controller: input, gravity, knock-back, fall-off kill.
class CharacterMovement : public Component, public ICharacterReset {
public:
    /// Height (world y) below which a figure counts as fallen off the map.
    static constexpr float kFallOffHeight = -10;
    /// Knock-back shorter than this (units per second) no longer moves the figure.
    static constexpr float kImpactThreshold = 0.2f;

    /// Walking speed, units per second, 0 and up.
    float movementSpeed = 10;
    /// Gravity acceleration, units per second squared (negative is down).
    float gravityValue = -9.81f;
    /// How fast knock-back fades: the fraction lost per second, 0 and up.
    float impactFalloff = 5;
    /// Layers that count as ground.
    LayerMask groundLayer;
    /// Length of the ground probe below the capsule, world units, 0 and up.
    float detectGroundDistance = 0.15f;
    /// Movement input along world z for this frame, -1 to 1.
    float _verticalMovement = 0;
    /// Movement input along world x for this frame, -1 to 1.
    float _horizontalMovement = 0;
    /// (horizontal, 0, vertical) of the last move.
    Vector3 _movementVector{0};
    /// Accumulated fall velocity, units per second.
    Vector3 _gravityVector{0};
    /// Current knock-back velocity, units per second.
    Vector3 _impactVector{0};
    /// (horizontal, vertical) of the last move.
    Vector2 _currentInput{0};
    /// Speed actually used, units per second; changed by SetSpeed.
    float _currentMoveSpeed = 10;
    /// Set once the figure has fallen below the map; cleared by ResetComponent.
    bool _isFallOffTheMap = false;
    /// The movement joystick, taken from the HUD registry on the first frame.
    Ref<VariableJoystick> variableJoystick;
    /// False blocks all movement input.
    bool CanMove = true;
    /// Read the keyboard axes.
    bool PC = true;
    /// Read the movement joystick.
    bool Phone = false;
    /// Kept for the templates; nothing reads it.
    float turnSpeed = 30;
    /// Joystick direction while CanMove is false; nothing reads it.
    Vector3 m_Movement{0};
    /// The visible model; this component does not turn it.
    Ref<GameObject> rotationModel;

    template <class V>
    void Reflect(V& v) {
        v.Field("movementSpeed", movementSpeed).Range(0, 1000);
        v.Field("gravityValue", gravityValue).Range(-1000, 1000);
        v.Field("impactFalloff", impactFalloff).Range(0, 1000);
        v.Field("groundLayer", groundLayer);
        v.Field("detectGroundDistance", detectGroundDistance).Range(0, 100);
        v.State("_verticalMovement", _verticalMovement);
        v.State("_horizontalMovement", _horizontalMovement);
        v.State("_movementVector", _movementVector);
        v.State("_gravityVector", _gravityVector);
        v.State("_impactVector", _impactVector);
        v.State("_currentInput", _currentInput);
        v.State("_currentMoveSpeed", _currentMoveSpeed);
        v.State("_isFallOffTheMap", _isFallOffTheMap);
        v.State("variableJoystick", variableJoystick);
        v.Field("CanMove", CanMove);
        v.Field("PC", PC);
        v.Field("Phone", Phone);
        v.Field("turnSpeed", turnSpeed).Range(0, 100000);
        v.State("m_Movement", m_Movement);
        v.Field("rotationModel", rotationModel);
        v.Op("SetMovement", &CharacterMovement::SetMovement);
        v.Op("SetSpeed", &CharacterMovement::SetSpeed);
        v.Op("SetImpact", &CharacterMovement::SetImpact);
        v.Op("ResetComponent", &CharacterMovement::ResetComponent);
        v.Op("CheckIsGrounded", &CharacterMovement::CheckIsGrounded);
    }

    void ResetComponent() override;
    void Awake() override;
    void Start() override;
    void Update() override;
    virtual void Initialization();
    virtual void SetMovement(Vector2 direction);
    virtual void SetSpeed(float speed);
    virtual void SetImpact(Vector3 direction, float force);
    virtual void Movement();
    virtual void Gravity();
    virtual void Impact();
    virtual void HandleFrozen();
    virtual void HandleInput();
    virtual void UpdateAnimator() {}
    virtual void CheckIsFallOffTheMap();
    virtual bool CheckIsGrounded() const;

protected:
    /// Name of the animator's walking parameter.
    static constexpr const char* _walkingAnimationParameterName = "Walking";
    /// Name of the animator's idle parameter.
    static constexpr const char* _idleAnimationParameterName = "Idle";

    bool ControllerEnabled() const;

    Ref<Character> _character;
    Ref<CharacterController> _characterController;
    Ref<ICharacterHealth> _characterHealth;
};

}  // namespace arena::game
