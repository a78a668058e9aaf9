/*
 * Turns one frame's input into separate capsule moves for walking, falling and knock-back. Input
 * from HandleInput or SetMovement waits in the two axis fields until Movement uses and clears it,
 * so a caller of SetMovement must supply it again for every frame. HandleFrozen has to stand
 * between input and movement to discard what was supplied. Fall and knock-back velocities persist
 * across frames, and the fall-off check comes last, after the moves.
 */
#include "game/characters/CharacterMovement.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "game/hud/UIManager.h"

namespace arena::game {

void CharacterMovement::ResetComponent() {
    _isFallOffTheMap = false;
}

void CharacterMovement::Awake() {
    Initialization();
}

void CharacterMovement::Initialization() {
    _character = GetComponent<Character>();
    _characterController = GetComponent<CharacterController>();
    _characterHealth = GetComponent<ICharacterHealth>();
    // SetSpeed changes only this copy; movementSpeed stays the reference that Impact compares it
    // with.
    _currentMoveSpeed = movementSpeed;
}

void CharacterMovement::Start() {
    if (UIManager::uIManager) variableJoystick = UIManager::uIManager->JoyStick;
}

void CharacterMovement::Update() {
    HandleInput();
    HandleFrozen();
    UpdateAnimator();
    Movement();
    Gravity();
    Impact();
    CheckIsFallOffTheMap();
}

void CharacterMovement::SetMovement(Vector2 direction) {
    _horizontalMovement = direction.x;
    _verticalMovement = direction.y;
}

void CharacterMovement::SetSpeed(float speed) {
    _currentMoveSpeed = speed;
}

void CharacterMovement::SetImpact(Vector3 direction, float force) {
    // Pushes add up, and the direction is not normalised, so its length scales the force too.
    _impactVector += direction * force;
}

bool CharacterMovement::ControllerEnabled() const {
    return _characterController && _characterController->enabled();
}

void CharacterMovement::Movement() {
    _currentInput = {_horizontalMovement, _verticalMovement};
    _movementVector = {_horizontalMovement, 0, _verticalMovement};
    // Normalised on purpose: any deflection, however small, walks at full speed.
    if (ControllerEnabled())
        _characterController->Move(math::Normalized(_movementVector) * _currentMoveSpeed *
                                   Time::DeltaTime());
    _horizontalMovement = 0;
    _verticalMovement = 0;
}

void CharacterMovement::Gravity() {
    Character* c = _character.Get();
    // Cleared every frame while the condition is Jump, so no more than one frame's gravity acts at
    // a time.
    if (c && c->characterState == CharacterConditions::Jump) _gravityVector = Vector3{0};
    // Gravity is added again right after this, so a grounded figure is still pressed lightly down
    // instead of gathering speed.
    if (CheckIsGrounded() && _gravityVector.y < 0) _gravityVector = Vector3{0};
    _gravityVector.y += gravityValue * Time::DeltaTime();
    if (ControllerEnabled()) _characterController->Move(_gravityVector * Time::DeltaTime());
}

void CharacterMovement::Impact() {
    // A slowed figure is pushed proportionally less.
    if (math::Magnitude(_impactVector) > kImpactThreshold && ControllerEnabled() &&
        movementSpeed != 0)
        _characterController->Move(_impactVector * (_currentMoveSpeed / movementSpeed) *
                                   Time::DeltaTime());
    // Fades even when no push was applied. With a falloff of 5 and a frame of 0.02 seconds a tenth
    // is lost, so 10 becomes 9.
    _impactVector = math::Lerp(_impactVector, Vector3{0}, impactFalloff * Time::DeltaTime());
}

void CharacterMovement::HandleFrozen() {
    Character* c = _character.Get();
    if (!c || c->characterState != CharacterConditions::Frozen) return;
    // Drops AI input as well as the player's; gravity and knock-back still act on a frozen figure.
    _horizontalMovement = 0;
    _verticalMovement = 0;
}

void CharacterMovement::HandleInput() {
    Character* c = _character.Get();
    // Returning here leaves the axis fields untouched, which preserves what SetMovement stored for
    // a non-player figure.
    if (!c || c->characterType != CharacterTypes::Player ||
        c->characterState != CharacterConditions::ControlledMovement)
        return;
    if (PC && CanMove) {
        _horizontalMovement = Input::GetAxis("Horizontal");
        _verticalMovement = Input::GetAxis("Vertical");
    }
    if (!Phone || !variableJoystick) return;
    // The joystick wins over the keyboard when both are read.
    if (CanMove)
        SetMovement(variableJoystick->Direction());
    else
        m_Movement = {variableJoystick->Horizontal(), 0, variableJoystick->Vertical()};
}

void CharacterMovement::CheckIsFallOffTheMap() {
    // The flag makes the kill happen once per fall, since the figure may stay below the limit for
    // many frames.
    if (_isFallOffTheMap || transform().position().y >= kFallOffHeight) return;
    _isFallOffTheMap = true;
    if (_characterHealth) _characterHealth->KillFrom(DamageSource::Of(DamageSource::Kind::Fall));
}

bool CharacterMovement::CheckIsGrounded() const {
    if (!_characterController) return false;
    const CharacterController& cc = *_characterController;
    const Vector3 bottom = transform().position() + cc.center - transform().up() * cc.height * 0.5f;
    return Physics::Raycast(bottom, -math::kUp, detectGroundDistance, groundLayer).has_value();
}

}  // namespace arena::game
