#include "game/run/CharacterPause.h"

#include "engine/input/Input.h"
#include "game/characters/Character.h"
#include "game/run/GameManager.h"

namespace arena::game {

void CharacterPause::Awake() {
    character = Ref<Character>(GetComponent<Character>());
}

void CharacterPause::Update() {
    if (Character* c = character.Get()) {
        CharacterConditions s = c->characterState;
        if (s == CharacterConditions::UpgradeAbilities || s == CharacterConditions::Dead) return;
    }
    if (Input::GetKeyDown(KeyCode::Escape) && GameManager::Instance) GameManager::Instance->Pause();
}

}  // namespace arena::game
