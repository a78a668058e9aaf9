/*
 * Holds the helpers that swap a figure's weapon, and the figure's animator calls and timed attack
 * buff. The animator methods do nothing without an animator. Child 0 of the holder is taken to be
 * the held weapon, both when replacing and when reading it. The buff is a routine kept in AB,
 * which AttackBuff restarts and ResetComponent ends.
 */
#include "game/characters/Character.h"

#include "engine/anim/Animator.h"
#include "engine/input/Input.h"

namespace arena::game {
namespace {

// Hashed at compile time, so the call made on every Update passes an int instead of a string.
constexpr int kWalking = Animator::StringToHash("Walking");

}  // namespace

void DestroyFirstChild(GameObject* holder) {
    if (holder && holder->transform().childCount() > 0)
        Destroy(&holder->transform().GetChild(0)->gameObject());
}

GameObject* ArmWithWeapon(Character& figure, GameObject* weaponTemplate) {
    GameObject* holder = figure.weapon_position.Get();
    if (!holder || !weaponTemplate) return nullptr;
    // Both arguments are checked before this, so a missing template leaves the current weapon in
    // place.
    DestroyFirstChild(holder);
    Transform& h = holder->transform();
    // Takes the holder's position but the template's world rotation, whereas ExchangeWeapon keeps
    // the template's local position and rotation under the holder.
    return Instantiate(*weaponTemplate, h.position(), weaponTemplate->transform().rotation(), &h);
}

GameObject* ExchangeWeapon(Character& figure, GameObject* weaponTemplate) {
    GameObject* holder = figure.weapon_position.Get();
    if (!holder || !weaponTemplate) return nullptr;
    DestroyFirstChild(holder);
    GameObject* copy = Instantiate(*weaponTemplate, &holder->transform());
    if (!copy) return nullptr;
    copy->transform().localPosition = weaponTemplate->transform().localPosition;
    copy->transform().localRotation = weaponTemplate->transform().localRotation;
    return copy;
}

void Character::Awake() {
    Initialization();
}

void Character::Initialization() {
    UpdateAnimatorBool(kWalking, false);
}

void Character::Update() {
    UpdateAnimatorBool(kWalking, Input::GetMouseButtonDown(0));
}

void Character::UpdateAnimatorBool(const std::string& parameterName, bool value) {
    if (Animator* a = characterAnimator.Get()) a->SetBool(parameterName, value);
}

void Character::UpdateAnimatorBool(int parameterHash, bool value) {
    if (Animator* a = characterAnimator.Get()) a->SetBool(parameterHash, value);
}

void Character::UpdateAnimatorFloat(const std::string& parameterName, float value) {
    if (Animator* a = characterAnimator.Get()) a->SetFloat(parameterName, value);
}

void Character::ShowAttack() {
    if (characterType != CharacterTypes::Player) UpdateAnimatorTrigger("Attack");
}

void Character::UpdateAnimatorTrigger(const std::string& parameterName) {
    if (Animator* a = characterAnimator.Get()) a->SetTrigger(parameterName);
}

GameObject* Character::HeldWeapon() const {
    GameObject* holder = weapon_position.Get();
    if (!holder || holder->transform().childCount() == 0) return nullptr;
    return &holder->transform().GetChild(0)->gameObject();
}

void Character::AttackBuff() {
    // A repeat during a running buff starts the full kAttackBuffSeconds again instead of running
    // two routines side by side.
    AttackBuffStop();
    AB = StartRoutine(AttackBuffRoutine());
}

void Character::AttackBuffStop() {
    if (!AB) return;
    StopRoutine(AB);
    // A routine stopped during its wait never reaches its own cleanup, so the clone is removed
    // here.
    DestroyFirstChild(ClonePosition.Get());
    AB = {};
}

void Character::ResetComponent() {
    AttackBuffStop();
    // AttackBuffStop does not touch the effect object, so it is switched off here.
    if (AttackEffect) AttackEffect->SetActive(false);
    DestroyFirstChild(ClonePosition.Get());
}

Routine Character::AttackBuffRoutine() {
    if (AttackEffect) AttackEffect->SetActive(true);
    if (GameObject* held = HeldWeapon(); held && ClonePosition) {
        Transform& t = held->transform();
        // The clone appears 2 units along world x from the held weapon, under ClonePosition. With
        // no weapon held the effect and the wait still run.
        Instantiate(*held, t.position() + Vector3(2, 0, 0), t.rotation(),
                    &ClonePosition->transform());
    }
    co_await WaitForSeconds(kAttackBuffSeconds);
    DestroyFirstChild(ClonePosition.Get());
    if (AttackEffect) AttackEffect->SetActive(false);
}

}  // namespace arena::game
