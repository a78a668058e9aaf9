#include "game/run/CharacterPause.h"

#include "engine/input/Input.h"
#include "game/characters/Character.h"
#include "game/hud/UIManager.h"
#include "game/run/GameManager.h"

namespace arena::game {

void CharacterPause::Awake() {
    character = Ref<Character>(GetComponent<Character>());
}

bool CharacterPause::PanelHoldsThePause() {
    const UIManager* hud = UIManager::uIManager.Get();
    if (!hud) return false;
    for (const Ref<GameObject>* panel : {&hud->BuffInterface, &hud->WeaponBuffInterface, &hud->EquipmentInterface})
        if (*panel && (*panel)->activeInHierarchy()) return true;
    return false;
}

bool CharacterPause::RunMayToggle() {
    const GameManager* run = GameManager::Instance.Get();
    return run && !run->HoldsStill() && !PanelHoldsThePause();
}

void CharacterPause::Update() {
    if (Character* c = character.Get()) {
        CharacterConditions s = c->characterState;
        if (s == CharacterConditions::UpgradeAbilities || s == CharacterConditions::Dead) return;
    }
    // A choice panel paused the run through the same toggle: Escape would resume the game
    // behind it, with the panel still up.
    if (PanelHoldsThePause()) return;
    if (Input::GetKeyDown(KeyCode::Escape) && GameManager::Instance) GameManager::Instance->Pause();
}

}  // namespace arena::game
