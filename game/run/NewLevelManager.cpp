#include "game/run/NewLevelManager.h"

#include "game/ai/CharacterAI.h"
#include "game/health/CharacterHealth.h"
#include "game/run/GameManager.h"

namespace arena::game {

void NewLevelManager::SetupSetllementEvent() {
    for (auto& tower : towerList)
        if (tower)
            if (auto* health = tower->GetComponent<CharacterHealth>())
                health->OnDeath.AddListener(this, &NewLevelManager::TowerDeathEvent);
}

void NewLevelManager::TowerDeathEvent(Character* character) {
    if (!character) return;
    if (auto* brain = character->GetComponent<CharacterAI>())
        brain->SetEnabled(false);
    if (auto* health = character->GetComponent<CharacterHealth>())
        health->OnDeath.RemoveListener(this, &NewLevelManager::TowerDeathEvent);
    std::erase_if(towerList, [&](const Ref<Character>& t) { return t.Get() == character; });
    if (!towerList.empty()) return;
    if (playerCharacter)
        if (auto* health = playerCharacter->GetComponent<CharacterHealth>()) health->Kill();
    if (GameManager::Instance) GameManager::Instance->Settlement();
}

}  // namespace arena::game
