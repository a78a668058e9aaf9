#include "game/run/GUIManager.h"

#include "game/characters/Character.h"
#include "game/run/GameManager.h"
#include "game/run/LevelManager.h"
#include "game/run/Settlement.h"
#include "game/run/UIProgressBar.h"

namespace arena::game {
namespace {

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

void GUIManager::SetHUDActive(bool state) {
    if (HUD) HUD->SetActive(state);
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

void GUIManager::SetSettlementScreen(bool state) {
    if (!SettlementScreen) return;
    if (state) {
        auto* settlement = SettlementScreen->GetComponent<game::Settlement>();
        if (settlement && GameManager::Instance)
            settlement->SetupSettlement(GameManager::Instance.get().Get());
    }
    SettlementScreen->SetActive(state);
}

void GUIManager::UpdateHealthBar(int currentHealth, int minHealth, int maxHealth) {
    if (healthBar) healthBar->SetProgressBar(currentHealth, minHealth, maxHealth);
}

void GUIManager::UpdateStock(int currentStock, int minStock, int maxStock) {
    if (stockBar) stockBar->SetProgressBar(currentStock, minStock, maxStock);
}

}  // namespace arena::game
