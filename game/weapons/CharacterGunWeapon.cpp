#include "game/weapons/CharacterGunWeapon.h"

namespace arena::game {

void CharacterGunWeapon::Initialization() {
    CharacterWeapon::Initialization();
    TakeShooterFrom(&gameObject());
}

void CharacterGunWeapon::TakeShooterFrom(GameObject* figure) {
    movement = figure ? figure->GetComponent<CharacterMovement>() : nullptr;
    orientation = figure ? figure->GetComponent<CharacterOrientation>() : nullptr;
    GameObject* model = orientation ? orientation->rotationModel.Get() : nullptr;
    rotationModel = model ? Ref<Transform>(&model->transform()) : Ref<Transform>();
}

void CharacterGunWeapon::Recoil() {
    if (movement && rotationModel) movement->SetImpact(-rotationModel->forward(), recoil);
}

void CharacterGunWeapon::ShootStart() {
    CharacterWeapon::ShootStart();
    Recoil();
}

}  // namespace arena::game
