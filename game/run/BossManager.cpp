/*
 * Spawns bosses from an endless routine that goes by elapsed time alone, so a new boss comes even
 * while earlier ones live.
 */
#include "game/run/BossManager.h"

#include "game/health/CharacterHealth.h"

namespace arena::game {

// Replaces LevelManager::Start without calling it, so nothing the base starts there runs here.
void BossManager::Start() {
    StartRoutine(Repeat());
}

Routine BossManager::Repeat() {
    co_await WaitForSeconds(kFirstBossDelay);
    for (;;) {
        SpawnEnemy2();
        // A zero interval would spawn every frame; one second is the shortest pause.
        co_await WaitForSeconds(float(std::max(1, SpawnTime)));
    }
}

void BossManager::SpawnEnemy2() {
    if (!bossPrefab) return;
    GameObject* marker = BossSpawn.empty() ? nullptr : BossSpawn[0].Get();
    // With no marker, or an empty first one, the boss appears at the template's own position.
    const Vector3 at = marker ? marker->transform().position() : bossPrefab->transform().position();
    Character* boss = Instantiate(*bossPrefab, at, bossPrefab->transform().rotation());
    if (!boss) return;
    if (auto* health = boss->GetComponent<CharacterHealth>())
        health->OnDeath.AddListener(static_cast<LevelManager*>(this),
                                    &LevelManager::EnemyDeathEvent);
}

}  // namespace arena::game
