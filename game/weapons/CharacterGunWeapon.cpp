/*
 * Adds the push to the base weapon and gives derived weapons their owner lookups. Each lookup ends
 * in TakeShooterFrom, which fills the references Recoil reads, so it must run before a trigger can
 * push.
 */
#include "game/weapons/CharacterGunWeapon.h"

#include "game/characters/RunLink.h"

namespace arena::game {

void CharacterGunWeapon::Initialization() {
    CharacterWeapon::Initialization();
    TakeShooterFrom(&gameObject());
}

// A null figure clears all three references, which turns Recoil into a no-op rather than leaving a
// former shooter to be pushed.
void CharacterGunWeapon::TakeShooterFrom(GameObject* figure) {
    movement = figure ? figure->GetComponent<CharacterMovement>() : nullptr;
    orientation = figure ? figure->GetComponent<CharacterOrientation>() : nullptr;
    GameObject* model = orientation ? orientation->rotationModel.Get() : nullptr;
    rotationModel = model ? Ref<Transform>(&model->transform()) : Ref<Transform>();
}

// Owner and pushed figure are looked up separately here: _character comes from the hierarchy's
// root, the mover from RunLink's player.
void CharacterGunWeapon::FindOwnerAtRoot() {
    CharacterWeapon::Initialization();
    _character = transform().root()->gameObject().GetComponent<Character>();
    Character* player = RunLink::Current().Player();
    TakeShooterFrom(player ? &player->gameObject() : nullptr);
}

void CharacterGunWeapon::FindOwnerInParents() {
    _character = gameObject().GetComponentInParent<Character>();
    TakeShooterFrom(_character ? &_character->gameObject() : nullptr);
}

void CharacterGunWeapon::Recoil() {
    if (movement && rotationModel) movement->SetImpact(-rotationModel->forward(), recoil);
}

void CharacterGunWeapon::ShootStart() {
    CharacterWeapon::ShootStart();
    Recoil();
}

bool CharacterGunWeapon::StandardShot() {
    if (!Ready()) return false;  // not even a push
    CharacterWeapon::ShootStart();
    // False here does not mean that nothing was fired: with zero recoil the base shot has already
    // been made.
    if (recoil == 0) return false;
    Recoil();
    return true;
}

GameObject* CharacterGunWeapon::SpawnBullet2(GameObject* bulletTemplate, Vector3 position,
                                             float angle) {
    // The turn is about the world's up axis, so a muzzle tilted up or down keeps its tilt; angle 0
    // keeps its forward.
    const Vector3 turned = math::AngleAxis(angle, math::kUp) * MuzzleForward();
    return MakeShot(bulletTemplate, position, math::Normalized(turned), false);
}

}  // namespace arena::game
