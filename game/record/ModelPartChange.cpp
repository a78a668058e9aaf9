#include "game/record/ModelPartChange.h"

#include "game/characters/Character.h"
#include "game/run/LevelManager.h"

namespace arena::game {

void ModelPartChange::ChangeWeapon() {
    if (!LevelManager::Instance || !WeaponType) return;
    Character* player = LevelManager::Instance->playerCharacter.Get();
    GameObject* holder = player ? player->weapon_position.Get() : nullptr;
    if (!holder) return;
    DestroyFirstChild(holder);
    GameObject* copy = Instantiate(*WeaponType, &holder->transform());
    if (!copy) return;
    copy->transform().localPosition = WeaponType->transform().localPosition;
    copy->transform().localRotation = WeaponType->transform().localRotation;
}

}  // namespace arena::game
