#include "game/run/LevelManager.h"

#include "game/characters/Character.h"
#include "game/health/CharacterHealth.h"
#include "game/pickups/BuffManager.h"
#include "game/record/ModelPartChange.h"
#include "game/run/GUIManager.h"
#include "game/run/GameManager.h"
#include "game/run/SceneManager1.h"

namespace arena::game {

void LevelManager::Awake() {
    Initialization();
}

void LevelManager::Initialization() {
    if (!Instance) Instance = Ref<LevelManager>(this);
    if (SceneManager1::ins) playerPrefab = SceneManager1::ins->male ? male : female;
}

void LevelManager::Start() {
    if (!Spawn) return;
    StartRoutine(SpawnEnemy());
    StartRoutine(BossTime());
}

void LevelManager::NewLevel() {
    SpawnPlayer();
    SetupSetllementEvent();
    if (Character* player = playerCharacter.Get()) {
        if (!ArmWithWeapon(*player, ModelPartChange::RealWeapon.get().Get()))
            Log::Warning("LevelManager: no weapon chosen for this run; the figure keeps its own");
    }
}

void LevelManager::SpawnPlayer() {
    Character* prefab = playerPrefab.Get();
    if (!prefab) return;
    Vector3 at = playerSpawnPoint ? playerSpawnPoint->transform().position()
                                  : prefab->transform().position();
    Character* copy = Instantiate(*prefab, at, prefab->transform().rotation());
    if (!copy) return;
    playerCharacter = Ref<Character>(copy);
    copy->characterState = CharacterConditions::ControlledMovement;
}

void LevelManager::SetupSetllementEvent() {
    if (!playerCharacter) return;
    if (auto* health = playerCharacter->GetComponent<CharacterHealth>())
        health->OnDeath.AddListener(this, &LevelManager::PlayerDeathEvent);
}

void LevelManager::PlayerDeathEvent(Character* character) {
    if (character)
        if (auto* health = character->GetComponent<CharacterHealth>())
            health->OnDeath.RemoveListener(this, &LevelManager::PlayerDeathEvent);
    SetTowerAIActivation(false);
    if (DeathAcount == 1 && GameManager::Instance) GameManager::Instance->Settlement();
    if (DeathAcount == 0) {
        if (GUIManager::Instance && GUIManager::Instance->RevivalScreen)
            GUIManager::Instance->RevivalScreen->SetActive(true);
        ++DeathAcount;
    }
}

void LevelManager::PLayerRevivalDeath(Character* character) {
    // The revived figure's listener goes as well, so that a second raise of the same death
    // cannot end the run twice.
    if (character)
        if (auto* health = character->GetComponent<CharacterHealth>())
            health->OnDeath.RemoveListener(this, &LevelManager::PLayerRevivalDeath);
    PlayerDeathEvent(character);
}

void LevelManager::ResurrectPlayer() {
    Character* player = playerCharacter.Get();
    if (!player) return;
    GameObject& figure = player->gameObject();
    for (std::size_t i = 0; i < figure.componentCount(); ++i)
        if (auto* r = dynamic_cast<ICharacterReset*>(figure.GetComponentAt(i))) r->ResetComponent();
    if (auto* health = figure.GetComponent<CharacterHealth>())
        health->OnDeath.AddListener(this, &LevelManager::PlayerDeathEvent);
    if (playerSpawnPoint) figure.transform().SetPosition(playerSpawnPoint->transform().position());
    player->characterState = CharacterConditions::ControlledMovement;
    figure.SetActive(true);
    if (BuffManager::Instance) BuffManager::Instance->StopAll();
    if (GUIManager::Instance && GUIManager::Instance->RevivalScreen)
        GUIManager::Instance->RevivalScreen->SetActive(false);
    Time::SetTimeScale(1);
}

void LevelManager::SetTowerAIActivation(bool active) {
    for (auto& tower : towerList)
        if (tower)
            if (Component* ai = FindComponentNamed(tower->gameObject(), "CharacterAI"))
                ai->SetEnabled(active);
}

Routine LevelManager::SpawnEnemy() {
    Log::Warning("LevelManager: enemy waves are not available in this build");
    co_return;
}

Routine LevelManager::BossEnemy() {
    co_return;
}

Routine LevelManager::BossTime() {
    Log::Warning("LevelManager: the boss timer is not available in this build");
    co_return;
}

Vector3 LevelManager::GetSpawnPosition() {
    if (spawnPoints.empty()) return Vector3(0);
    auto& marker = spawnPoints[std::size_t(Random::Range(0, int(spawnPoints.size())))];
    Vector3 p = marker ? marker->transform().position() : Vector3(0);
    p.x += Random::Range(-spawnPointOffset.x, spawnPointOffset.x);
    p.y += Random::Range(-spawnPointOffset.y, spawnPointOffset.y);
    p.z += Random::Range(-spawnPointOffset.z, spawnPointOffset.z);
    return p;
}

void LevelManager::EnemyDeathEvent(Character* character) {
    if (GameManager::Instance) GameManager::Instance->points += 1;
    std::erase_if(enemyList, [&](const Ref<Character>& e) { return e.Get() == character; });
    if (enemyList.empty() && GameManager::Instance) GameManager::Instance->round += 1;
    if (character)
        if (auto* health = character->GetComponent<CharacterHealth>())
            health->OnDeath.RemoveListener(this, &LevelManager::EnemyDeathEvent);
}

void LevelManager::BossDeathEvent(Character* character) {
    if (GameManager::Instance) GameManager::Instance->points += 1;
    BossLive -= 1;
    if (enemyList.empty() && GameManager::Instance) GameManager::Instance->round += 1;
    if (character)
        if (auto* health = character->GetComponent<CharacterHealth>())
            health->OnDeath.RemoveListener(this, &LevelManager::BossDeathEvent);
}

}  // namespace arena::game
