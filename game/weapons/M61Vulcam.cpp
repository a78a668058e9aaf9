/*
 * Turns a held attack into a spin-up followed by repeated shots. HandleInput calls Press or
 * Release each frame, then advances PressDownTimer while PressDown is set and calls Fire once the
 * timer reaches HoldTime. Release only schedules ResetPress, so the timer runs on until that
 * routine clears both. holding_ records that the cannon itself set the condition to Normal, and
 * CanAct and LetWalk depend on it.
 */
#include "game/weapons/M61Vulcam.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/RoutineScheduler.h"

namespace arena::game {

bool M61Vulcam::CanAct() const {
    const CharacterConditions state = _character->characterState;
    return state == CharacterConditions::ControlledMovement ||
           (state == CharacterConditions::Normal && holding_);
}

void M61Vulcam::HandleInput() {
    if (!OwnedByPlayer() || !CanAct()) return;
    if (AtkBtn::IfShoot.get()) Press();
    else Release();
    if (!PressDown) return;
    PressDownTimer += Time::DeltaTime();
    if (PressDownTimer >= HoldTime) Fire();
}

void M61Vulcam::Press() {
    if (ResetPending()) StopRoutine(reset_);
    reset_ = {};
    if (_atkBtn) _atkBtn->CharacterRotation();
    HoldStill();
    ShowStartEffect(true);
    PressDown = true;
}

// With HoldTime at 0.5, a press let go after 0.1 s still reaches the threshold and fires until the
// reset at about 1.6 s.
void M61Vulcam::Release() {
    if (!ResetPending()) reset_ = StartRoutine(ResetPress());
}

bool M61Vulcam::ResetPending() const {
    return RoutineScheduler::Current().IsRunning(reset_);
}

void M61Vulcam::Fire() {
    // On each held frame Press shows the effect and takes the condition again, so both are undone
    // here every time, not just at the first shot.
    ShowStartEffect(false);
    LetWalk();
    ShootStart();
}

Routine M61Vulcam::ResetPress() {
    co_await WaitForSeconds(kResetSeconds);
    PressDown = false;
    PressDownTimer = 0;
    ShowStartEffect(false);
    LetWalk();
    if (auto* sound = GetComponent<AudioSource>()) sound->Pause();
}

void M61Vulcam::HoldStill() {
    if (_character->characterState != CharacterConditions::ControlledMovement) return;
    _character->characterState = CharacterConditions::Normal;
    holding_ = true;
}

void M61Vulcam::LetWalk() {
    if (holding_ && _character && _character->characterState == CharacterConditions::Normal)
        _character->characterState = CharacterConditions::ControlledMovement;
    holding_ = false;
}

void M61Vulcam::ShowStartEffect(bool shown) {
    if (StartEffect) StartEffect->SetActive(shown);
}

void M61Vulcam::ShootStart() {
    if (!StandardShot()) return;
    TurnBarrels();
    TakeStock();
    if (OwnedByPlayer()) PlayShotSound();
}

void M61Vulcam::TurnBarrels() {
    if (!WeaponFront || !Back) return;
    // The position swings about the pivot along with the rotation; at 10 degrees a shot, 36 shots
    // make a full turn.
    const Quaternion step = math::AngleAxis(kBarrelStep, Back->right());
    const Vector3 pivot = Back->position();
    WeaponFront->SetPositionAndRotation(pivot + step * (WeaponFront->position() - pivot),
                                        step * WeaponFront->rotation());
}

}  // namespace arena::game
