/*
 * Settles a tower stage from two sides: the fall of the last tower or the death of the player.
 * NewLevel calls the overridden setup, which attaches one listener to the player and one to each
 * tower, and each handler detaches itself when it fires.
 */
#include "game/run/NewLevelManager.h"

#include "game/ai/CharacterAI.h"
#include "game/health/CharacterHealth.h"
#include "game/run/GameManager.h"

namespace arena::game {

CharacterHealth* NewLevelManager::PlayerHealth() const {
    return playerCharacter ? playerCharacter->GetComponent<CharacterHealth>() : nullptr;
}

// Does not call the base version, so PlayerDeathEvent with its revival offer is not attached.
void NewLevelManager::SetupSetllementEvent() {
    if (CharacterHealth* health = PlayerHealth())
        health->OnDeath.AddListener(this, &NewLevelManager::StagePlayerDeathEvent);
    for (auto& tower : towerList)
        if (tower)
            if (auto* health = tower->GetComponent<CharacterHealth>())
                health->OnDeath.AddListener(this, &NewLevelManager::TowerDeathEvent);
}

void NewLevelManager::TowerDeathEvent(Character* character) {
    if (!character) return;
    if (auto* brain = character->GetComponent<CharacterAI>()) brain->SetEnabled(false);
    if (auto* health = character->GetComponent<CharacterHealth>())
        health->OnDeath.RemoveListener(this, &NewLevelManager::TowerDeathEvent);
    std::erase_if(towerList, [&](const Ref<Character>& t) { return t.Get() == character; });
    // With two towers, the first death stops here and the second goes on to settle the run.
    if (!towerList.empty()) return;
    if (CharacterHealth* health = PlayerHealth()) {
        // The stage is won: the player's figure goes, but not as a death that ends the run.
        health->OnDeath.RemoveListener(this, &NewLevelManager::StagePlayerDeathEvent);
        // With the listener already gone, this death does not reach StagePlayerDeathEvent, and
        // Settlement is called only once, below.
        health->Kill();
    }
    if (GameManager::Instance) GameManager::Instance->Settlement();
}

void NewLevelManager::StagePlayerDeathEvent(Character* character) {
    if (character)
        if (auto* health = character->GetComponent<CharacterHealth>())
            health->OnDeath.RemoveListener(this, &NewLevelManager::StagePlayerDeathEvent);
    SetTowerAIActivation(false);
    if (GameManager::Instance) GameManager::Instance->Settlement();
}

}  // namespace arena::game
