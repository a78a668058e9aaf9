#pragma once
// LevelManager: the level scene's manager of figures. It makes the player figure from the
// template of the gender chosen in the menu, arms it with the menu's weapon, and keeps
// `playerCharacter`, through which every other component finds the player. It listens to the
// player's death: the first opens the revival offer, the second the results screen. The enemy
// waves and the boss timer are its routines too.

#include "engine/core/Core.h"
#include "game/characters/Character.h"

#include <vector>

namespace arena::game {

/// The player's life cycle in a level, the towers, and the wave and boss settings.
class LevelManager : public Component {
public:
    /// The scene's level manager; the first one created wins.
    static inline ClassWide<Ref<LevelManager>> Instance;

    /// The male player figure template.
    Ref<Character> male;
    /// The female player figure template.
    Ref<Character> female;
    /// The template the player is made from; replaced at creation by male or female when the
    /// menu's gender holder exists.
    Ref<Character> playerPrefab;
    /// Where the player is placed at the start and on resurrection.
    Ref<GameObject> playerSpawnPoint;
    /// The player figure of this run (run time).
    Ref<Character> playerCharacter;
    /// The level's towers.
    std::vector<Ref<Character>> towerList;
    /// Whether the enemy wave and boss routines run.
    bool Spawn = false;
    /// Wave mode: each group shares one spawn position.
    bool Together = false;
    /// Wave mode: each group uses one template.
    bool SameType = false;
    /// Band 1 (run clock up to 60 s): templates, enemies per group, seconds between groups.
    std::vector<Ref<Character>> enenyPrefab_0_3;
    int EnemyAcount_0_3 = 0;
    float BornSecond_0_3 = 0;
    /// Band 2 (60 to 120 s).
    std::vector<Ref<Character>> enenyPrefab_3_8;
    int EnemyAcount_3_8 = 0;
    float BornSecond_3_8 = 0;
    /// Band 3 (120 to 180 s).
    std::vector<Ref<Character>> enenyPrefab_8_15;
    int EnemyAcount_8_15 = 0;
    float BornSecond_8_15 = 0;
    /// Band 4 (beyond 180 s).
    std::vector<Ref<Character>> enenyPrefab_15_end;
    int EnemyAcount_15_end = 0;
    float BornSecond_15_end = 0;
    /// Boss templates, one per boss band (must hold 4 when Spawn is on).
    std::vector<Ref<Character>> BossPrefab;
    /// Enemy spawn points.
    std::vector<Ref<GameObject>> spawnPoints;
    /// Bosses alive (run time), 0 and up.
    int BossLive = 0;
    /// Largest random offset per axis around a spawn point, world units.
    Vector3 spawnPointOffset{0};
    /// Kept for the level files; nothing reads it.
    int maxAmount = 12;
    /// Kept for the level files; nothing reads it.
    int startAmount = 2;
    /// Wave enemies alive (run time).
    std::vector<Ref<Character>> enemyList;
    /// Kept for the level files; nothing reads it.
    int amount = 0;
    /// Kept for the level files; nothing reads them.
    Ref<GameObject> NormalSpecialEffect;
    Ref<GameObject> BossSpecialEffect;
    /// The handgun template the weapons fall back to when their shots run out.
    Ref<GameObject> Handgun;
    /// Player deaths handled in this run, 0 and up; never lowered.
    int DeathAcount = 0;
    /// Positions drawn for the next scattered group (run time).
    std::vector<Vector3> tran;
    /// Template index last drawn for a group (run time).
    int a = 0;

    template <class V>
    void Reflect(V& v);

    /// With the waves on, every band needs a template and BossPrefab one per boss band: a level
    /// file that lacks them is refused at load instead of failing mid-run.
    void CheckLoadedData(std::vector<std::string>& problems) const override;
    void Awake() override;
    void Start() override;
    virtual void Initialization();
    virtual void NewLevel();
    virtual void SpawnPlayer();
    virtual void SetupSetllementEvent();
    virtual void PlayerDeathEvent(Character* character);
    virtual void ResurrectPlayer();
    virtual void SetTowerAIActivation(bool active);
    // The wave routine, one boss arrival and the boss timer; all waits count game time.
    virtual Routine SpawnEnemy();
    virtual Routine BossEnemy();
    virtual Routine BossTime();
    virtual Vector3 GetSpawnPosition();
    virtual void EnemyDeathEvent(Character* character);
    virtual void BossDeathEvent(Character* character);
    /// The death listener of a figure brought in by the revival: its death ends the run.
    void PLayerRevivalDeath(Character* character);
    /// Tells the run's tally of a wave enemy's or a boss's death.
    void CountKill(const Character* character) const;

    /// Wave enemies alive at which no new cycle starts.
    static constexpr std::size_t kFieldFull = 21;
    /// Game seconds between drawing a group's positions and its arrival.
    static constexpr float kGroupWarning = 1.5f;
    /// Boss bands: up to 120, 240, 360 s of run clock and beyond.
    static constexpr std::size_t kBossBands = 4;

protected:
    /// One band of the wave table: its templates, group size, pause and run-clock range.
    struct Band {
        const std::vector<Ref<Character>>* prefabs;
        int count;
        float bornSecond;
        float after;  ///< the band holds run clocks above this, seconds
        float upTo;   ///< and up to this, seconds
        const char* field;
    };
    Band BandOf(int index) const;
    /// The run clock, seconds; 0 without a run.
    static float RunClock();
    Routine SpawnGroup(Band band, const Vector3* together);
    /// Draws a template index of the band into `a`; empty when the band has none.
    Ref<Character> PickTemplate(const Band& band);
    void SpawnWaveEnemy(Character& prefab, const Vector3& at);
};

template <class V>
void LevelManager::Reflect(V& v) {
    v.Field("male", male);
    v.Field("female", female);
    v.Field("playerPrefab", playerPrefab);
    v.Field("playerSpawnPoint", playerSpawnPoint);
    v.State("playerCharacter", playerCharacter);
    v.Field("towerList", towerList);
    v.Field("Spawn", Spawn);
    v.Field("Together", Together);
    v.Field("SameType", SameType);
    v.Field("enenyPrefab_0_3", enenyPrefab_0_3).NotNull();
    v.Field("EnemyAcount_0_3", EnemyAcount_0_3).Range(0, 100);
    v.Field("BornSecond_0_3", BornSecond_0_3).Range(0, 3600);
    v.Field("enenyPrefab_3_8", enenyPrefab_3_8).NotNull();
    v.Field("EnemyAcount_3_8", EnemyAcount_3_8).Range(0, 100);
    v.Field("BornSecond_3_8", BornSecond_3_8).Range(0, 3600);
    v.Field("enenyPrefab_8_15", enenyPrefab_8_15).NotNull();
    v.Field("EnemyAcount_8_15", EnemyAcount_8_15).Range(0, 100);
    v.Field("BornSecond_8_15", BornSecond_8_15).Range(0, 3600);
    v.Field("enenyPrefab_15_end", enenyPrefab_15_end).NotNull();
    v.Field("EnemyAcount_15_end", EnemyAcount_15_end).Range(0, 100);
    v.Field("BornSecond_15_end", BornSecond_15_end).Range(0, 3600);
    v.Field("BossPrefab", BossPrefab).NotNull();
    v.Field("spawnPoints", spawnPoints).NotNull();
    v.State("BossLive", BossLive);
    v.Field("spawnPointOffset", spawnPointOffset);
    v.Field("maxAmount", maxAmount).Range(0, 1000);
    v.Field("startAmount", startAmount).Range(0, 1000);
    v.State("enemyList", enemyList);
    v.Field("amount", amount).Range(0, 1000);
    v.Field("NormalSpecialEffect", NormalSpecialEffect);
    v.Field("BossSpecialEffect", BossSpecialEffect);
    v.Field("Handgun", Handgun);
    v.State("DeathAcount", DeathAcount);
    v.State("tran", tran);
    v.State("a", a);
    v.Op("NewLevel", &LevelManager::NewLevel);
    v.Op("SpawnPlayer", &LevelManager::SpawnPlayer);
    v.Op("PlayerDeathEvent", &LevelManager::PlayerDeathEvent);
    v.Op("PLayerRevivalDeath", &LevelManager::PLayerRevivalDeath);
    v.Op("ResurrectPlayer", &LevelManager::ResurrectPlayer);
    v.Op("SetTowerAIActivation", &LevelManager::SetTowerAIActivation);
    v.Op("EnemyDeathEvent", &LevelManager::EnemyDeathEvent);
    v.Op("BossDeathEvent", &LevelManager::BossDeathEvent);
}

}  // namespace arena::game
