/*
 * Switches a level between play and its screens through the global time scale, the player's
 * condition and the panels' active state.
 */
#include "game/run/GUIManager.h"

#include "game/characters/Character.h"
#include "game/run/GameManager.h"
#include "game/run/LevelManager.h"
#include "game/run/Settlement.h"

namespace arena::game {
namespace {

// Overwrites whatever condition the player has, Dead included, so callers must first make sure a
// change is allowed, as GameManager::Pause does with HoldsStill. Without a level manager or a
// player it does nothing.
void SetPlayerCondition(CharacterConditions state) {
    if (!LevelManager::Instance) return;
    if (Character* player = LevelManager::Instance->playerCharacter.Get())
        player->characterState = state;
}

}  // namespace

void GUIManager::Awake() {
    if (!Instance) Instance = Ref<GUIManager>(this);
    Time::SetTimeScale(1);
}

void GUIManager::SetPauseScreen(bool state) {
    Time::SetTimeScale(state ? 0.0f : 1.0f);
    SetPlayerCondition(state ? CharacterConditions::Paused
                             : CharacterConditions::ControlledMovement);
}

void GUIManager::SetUpgradeScreen(bool state) {
    Time::SetTimeScale(state ? 0.0f : 1.0f);
    if (!UpgradeScreen) return;
    UpgradeScreen->SetActive(state);
    SetPlayerCondition(state ? CharacterConditions::UpgradeAbilities
                             : CharacterConditions::ControlledMovement);
}

// Leaves the time scale alone; GameManager::Settlement sets it to 0 after this call.
void GUIManager::SetSettlementScreen(bool state) {
    if (!SettlementScreen) return;
    if (state) {
        auto* settlement = SettlementScreen->GetComponent<game::Settlement>();
        // The results are filled in from the run before the panel is activated below; hiding the
        // panel skips this.
        if (settlement && GameManager::Instance)
            settlement->SetupSettlement(GameManager::Instance.Get());
    }
    SettlementScreen->SetActive(state);
}

}  // namespace arena::game
