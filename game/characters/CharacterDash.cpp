/*
 * Reads the dash input, advances a running dash and mirrors it to the animator, in that order each
 * frame, so a dash started by the button is already handled by Dashing in the same frame.
 * StartDash fixes both end points once, and Dashing then interpolates between them by elapsed time
 * without probing for obstacles again. The figure's condition gates the input and changes when a
 * dash starts and ends.
 */
#include "game/characters/CharacterDash.h"

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"

namespace arena::game {

void CharacterDash::Initialization() {
    _character = Ref<Character>(GetComponent<Character>());
    _characterController = Ref<CharacterController>(GetComponent<CharacterController>());
}

void CharacterDash::Update() {
    HandleInput();
    Dashing();
    UpdateAnimator();
}

void CharacterDash::HandleInput() {
    if (!_character || _character->characterState != CharacterConditions::ControlledMovement)
        return;
    _dashDirection = {Input::GetAxisRaw("Horizontal"), _dashDirection.y,
                      Input::GetAxisRaw("Vertical")};
    // A diagonal input of (1, 0, 1) has length 1.41 and becomes about (0.71, 0, 0.71), so a
    // diagonal dash is no longer than a straight one.
    if (glm::length(_dashDirection) > 1) _dashDirection = glm::normalize(_dashDirection);
    if (Input::GetButtonDown(kDashButton)) StartDash();
}

float CharacterDash::DashLength() const {
    const CharacterController* c = _characterController.Get();
    if (!c) return dashDistance;
    const Vector3 up = transform().up();
    const Vector3 bottom = transform().position() + c->center - up * c->height * 0.5f;
    const Vector3 top = bottom + up * c->height;
    // Normalising needs a non-zero direction, which StartDash has checked before it calls this.
    auto hit = Physics::CapsuleCast(bottom, top, c->radius, glm::normalize(_dashDirection),
                                    dashDistance, obstaclesLayerMask);
    return hit ? hit->distance : dashDistance;
}

void CharacterDash::StartDash() {
    if (_currentCooldown > 0) return;
    if (_dashDirection.x == 0 && _dashDirection.z == 0) return;
    _dashTimer = 0;
    _currentCooldown = cooldown;
    _originPosition = transform().position();
    _destinationPosition = _originPosition + _dashDirection * DashLength();
    _dashing = true;
    if (_character) _character->characterState = CharacterConditions::Dashing;
    if (auto* voice = GetComponent<AudioSource>(); voice && dashSound)
        voice->PlayOneShot(dashSound);
}

void CharacterDash::UpdateCooldown() {
    if (_currentCooldown > 0)
        _currentCooldown -= Time::DeltaTime();
    else
        _currentCooldown = 0;
}

void CharacterDash::Dashing() {
    // Runs before the early return, so the cooldown also counts down while no dash is moving the
    // figure.
    UpdateCooldown();
    if (!_dashing) return;
    if (_dashTimer < dashDuration) {
        // With a duration of 0.5 and 0.25 seconds elapsed, t is 0.5 and the figure is halfway.
        const float t = _dashTimer / dashDuration;
        transform().SetPosition(glm::mix(_originPosition, _destinationPosition, t));
        _dashTimer += Time::DeltaTime();
        return;
    }
    _dashing = false;
    if (_character && _character->characterState == CharacterConditions::Dashing)
        _character->characterState = CharacterConditions::ControlledMovement;
}

void CharacterDash::UpdateAnimator() {
    if (_character) _character->UpdateAnimatorBool(_dashingAnimationParameterName, _dashing);
}

}  // namespace arena::game
