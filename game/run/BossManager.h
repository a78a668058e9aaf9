#pragma once
// BossManager: the level manager of a boss level. No waves and no boss timer: one boss template
// arrives at the first marker 3 s after the start and then every SpawnTime seconds, and each
// boss's death scores like a wave enemy's.

#include "game/run/LevelManager.h"

namespace arena::game {

/// LevelManager that sends one boss at a fixed interval.
class BossManager : public LevelManager {
public:
    /// Game seconds from the first frame to the first boss.
    static constexpr float kFirstBossDelay = 3;

    /// The boss template.
    Ref<Character> bossPrefab;
    /// Position markers; only the first is used.
    std::vector<Ref<GameObject>> BossSpawn;
    /// Game seconds between bosses, 1 and up.
    int SpawnTime = 60;

    template <class V>
    void Reflect(V& v) {
        LevelManager::Reflect(v);
        v.Field("bossPrefab", bossPrefab);
        v.Field("BossSpawn", BossSpawn);
        v.Field("SpawnTime", SpawnTime).Range(1, 3600);
        v.Op("SpawnEnemy2", &BossManager::SpawnEnemy2);
    }

    void Start() override;
    /// Spawns one boss at the first marker, scored by EnemyDeathEvent, outside enemyList.
    void SpawnEnemy2();

private:
    Routine Repeat();
};

}  // namespace arena::game
