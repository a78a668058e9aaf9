/*
 * Puts the player into the level, runs waves and bosses as endless routines, and turns deaths into
 * points, rounds and the end of the run. NewLevel makes and arms the player, while Start launches
 * the routines, which choose their templates by the run clock. A spawned figure with health gets a
 * death listener that reverses its bookkeeping: enemyList for wave enemies, BossLive for bosses.
 * DeathAcount decides whether a player's death opens the revival offer or settles the run.
 */
#include "game/run/LevelManager.h"

#include "game/ai/CharacterAI.h"
#include "game/characters/Character.h"
#include "game/health/CharacterHealth.h"
#include "game/pickups/BuffManager.h"
#include "game/record/ModelPartChange.h"
#include "game/run/GUIManager.h"
#include "game/run/GameManager.h"
#include "game/run/RunTally.h"
#include "game/run/SceneManager1.h"

#include <limits>

namespace arena::game {

void LevelManager::Awake() {
    Initialization();
}

void LevelManager::Initialization() {
    // A later manager leaves Instance alone but still picks its own playerPrefab below.
    if (!Instance) Instance = Ref<LevelManager>(this);
    if (SceneManager1::ins) playerPrefab = SceneManager1::ins->male ? male : female;
}

void LevelManager::Start() {
    // Spawn is read once, here: changing it later neither starts the routines nor stops them.
    if (!Spawn) return;
    StartRoutine(SpawnEnemy());
    StartRoutine(BossTime());
}

void LevelManager::NewLevel() {
    // Must come first: the listener setup and the arming both work on playerCharacter, which is
    // set here.
    SpawnPlayer();
    SetupSetllementEvent();
    if (Character* player = playerCharacter.Get()) {
        if (!ArmWithWeapon(*player, ModelPartChange::RealWeapon.Get()))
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
    auto* health = playerCharacter->GetComponent<CharacterHealth>();
    if (!health) return;
    if (RunTally* tally = RunTally::Instance.Get()) tally->Follow(*health);
    health->OnDeath.AddListener(this, &LevelManager::PlayerDeathEvent);
}

void LevelManager::CountKill(const Character* character) const {
    // Without a tally nothing is recorded, but the callers have given the point already.
    if (RunTally* tally = RunTally::Instance.Get(); tally && character)
        tally->RecordKill(RunTally::RunClock(), TemplateName(character->gameObject().name));
}

void LevelManager::PlayerDeathEvent(Character* character) {
    auto* health = character ? character->GetComponent<CharacterHealth>() : nullptr;
    if (health) health->OnDeath.RemoveListener(this, &LevelManager::PlayerDeathEvent);
    // Before the revival offer opens, so that its recap has the whole death.
    if (RunTally* tally = RunTally::Instance.Get(); tally && health) tally->NoteDeath(*health);
    SetTowerAIActivation(false);
    // Tested before the count is raised, so that one death cannot both open the offer and settle
    // the run. First death: DeathAcount is 0, the offer opens, the count becomes 1. Second death:
    // it is 1, the run is settled and the count stays.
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
    // The first death has already raised DeathAcount to 1 by the time of a revival, so this call
    // takes the Settlement branch.
    PlayerDeathEvent(character);
}

// Brings back the existing figure, where Revival::Continue makes a new one from the template.
void LevelManager::ResurrectPlayer() {
    Character* player = playerCharacter.Get();
    if (!player) return;
    GameObject& figure = player->gameObject();
    for (std::size_t i = 0; i < figure.componentCount(); ++i)
        if (auto* r = dynamic_cast<ICharacterReset*>(figure.GetComponentAt(i))) r->ResetComponent();
    // PlayerDeathEvent removed itself at the death, so it has to be attached again for the next
    // one.
    if (auto* health = figure.GetComponent<CharacterHealth>())
        health->OnDeath.AddListener(this, &LevelManager::PlayerDeathEvent);
    if (playerSpawnPoint) figure.transform().SetPosition(playerSpawnPoint->transform().position());
    player->characterState = CharacterConditions::ControlledMovement;
    figure.SetActive(true);
    if (BuffManager::Instance) BuffManager::Instance->StopAll();
    if (GUIManager::Instance && GUIManager::Instance->RevivalScreen)
        GUIManager::Instance->RevivalScreen->SetActive(false);
    // Revival::Countdown sets the time scale to 0 while the offer is open.
    Time::SetTimeScale(1);
}

void LevelManager::SetTowerAIActivation(bool active) {
    for (auto& tower : towerList)
        if (tower)
            if (auto* ai = tower->GetComponent<CharacterAI>()) ai->SetEnabled(active);
}

// A clock of 0 selects band 0 for the waves and index 0 for the boss.
float LevelManager::RunClock() {
    return GameManager::Instance ? GameManager::Instance->time : 0;
}

void LevelManager::CheckLoadedData(std::vector<std::string>& problems) const {
    if (!Spawn) return;
    // Goes through all four bands, so one load reports every empty one instead of stopping at the
    // first.
    for (int b = 0; b < 4; ++b) {
        const Band band = BandOf(b);
        if (band.prefabs->empty())
            problems.push_back(
                fmt::format("{}: the waves are on but it holds no template", band.field));
    }
    if (BossPrefab.size() < kBossBands)
        problems.push_back(
            fmt::format("BossPrefab: the waves are on, so it needs {} templates, has {}",
                        kBossBands, BossPrefab.size()));
}

LevelManager::Band LevelManager::BandOf(int index) const {
    // The infinities leave no gap at either end. A range excludes its lower limit and includes its
    // upper one: a clock of exactly 60 falls in band 0, 60.1 in band 1.
    constexpr float kInf = std::numeric_limits<float>::infinity();
    switch (index) {
        case 0:
            return {&enenyPrefab_0_3, EnemyAcount_0_3, BornSecond_0_3, -kInf, 60,
                    "enenyPrefab_0_3"};
        case 1:
            return {&enenyPrefab_3_8, EnemyAcount_3_8, BornSecond_3_8, 60, 120, "enenyPrefab_3_8"};
        case 2:
            return {&enenyPrefab_8_15, EnemyAcount_8_15, BornSecond_8_15, 120, 180,
                    "enenyPrefab_8_15"};
        default:
            return {&enenyPrefab_15_end, EnemyAcount_15_end, BornSecond_15_end, 180, kInf,
                    "enenyPrefab_15_end"};
    }
}

Routine LevelManager::SpawnEnemy() {
    for (;;) {
        // Enemies removed without a death (trap damage) read null: they leave the list here,
        // so they cannot hold the field full for good. They score nothing and add no round.
        std::erase_if(enemyList, [](const Ref<Character>& e) { return !e; });
        // Checked only at the start of a cycle, so a group can overshoot the limit: with 20 alive,
        // a group of 5 makes 25. Bosses are not in enemyList and do not count.
        if (enemyList.size() >= kFieldFull) {
            // The wait is needed: a bare continue would spin within a single frame and never let
            // an enemy die.
            co_await WaitForSeconds(1);
            continue;
        }
        Vector3 shared{0};
        if (Together) {
            // Drawn once per cycle, so groups of two bands in the same cycle share it. The warning
            // is waited here because SpawnGroup skips its own when given a position.
            shared = GetSpawnPosition();
            co_await WaitForSeconds(kGroupWarning);
        }
        // Each band is tested at the moment of its own test, not at the start of the cycle.
        for (int b = 0; b < 4; ++b) {
            const Band band = BandOf(b);
            // Read again for each band, because SpawnGroup may have taken seconds. If a band 0
            // group starts at 58 and ends past 60, band 1 gets its group in the same cycle.
            const float t = RunClock();
            if (t > band.after && t <= band.upTo)
                co_await SpawnGroup(band, Together ? &shared : nullptr);
        }
    }
}

Routine LevelManager::SpawnGroup(Band band, const Vector3* together) {
    if (!together) {
        // Drawn before the warning, one per enemy, and read back by index below. This needs tran
        // to be empty on entry, which the clear at the end provides.
        for (int i = 0; i < band.count; ++i) tran.push_back(GetSpawnPosition());
        co_await WaitForSeconds(kGroupWarning);
    }
    // A group size of 0 draws nothing, so an empty band logs no error then.
    Ref<Character> first = band.count > 0 ? PickTemplate(band) : Ref<Character>();
    for (int i = 0; i < band.count; ++i) {
        // SameType: one draw for the whole group; otherwise a new draw per enemy.
        Ref<Character> prefab = (SameType || i == 0) ? first : PickTemplate(band);
        const Vector3 at = together ? *together : tran[std::size_t(i)];
        if (prefab) SpawnWaveEnemy(*prefab, at);
    }
    tran.clear();
    // Comes on top of the next warning: with bornSecond 10, groups arrive at least 11.5 s apart.
    co_await WaitForSeconds(band.bornSecond);
}

Ref<Character> LevelManager::PickTemplate(const Band& band) {
    if (band.prefabs->empty()) {
        Log::Error("LevelManager: {} holds no template", band.field);
        return {};
    }
    // The index is used unchecked, so Range must leave out its upper bound: 3 templates give 0, 1
    // or 2.
    a = Random::Range(0, int(band.prefabs->size()));
    return (*band.prefabs)[std::size_t(a)];
}

void LevelManager::SpawnWaveEnemy(Character& prefab, const Vector3& at) {
    Character* enemy = Instantiate(prefab, at, prefab.transform().rotation());
    if (!enemy) return;
    if (auto* health = enemy->GetComponent<CharacterHealth>())
        health->OnDeath.AddListener(this, &LevelManager::EnemyDeathEvent);
    // An enemy without health is listed too, but reports no death; it leaves only once its
    // reference reads null.
    enemyList.push_back(Ref<Character>(enemy));
}

Routine LevelManager::BossEnemy() {
    const Vector3 at = GetSpawnPosition();
    co_await WaitForSeconds(kGroupWarning);
    // Read after the warning, so the arrival time picks the template: a boss announced at 119
    // arrives at 120.5 and is index 1.
    const float t = RunClock();
    const std::size_t index = t <= 120 ? 0 : t <= 240 ? 1 : t <= 360 ? 2 : 3;
    if (index >= BossPrefab.size() || !BossPrefab[index]) {
        // Refused at load for level files; this catches levels put together in code.
        Log::Error("LevelManager: BossPrefab needs {} templates, has {}", kBossBands,
                   BossPrefab.size());
        // BossLive stays 0, so BossTime tries again after another 60 s.
        co_return;
    }
    Character& prefab = *BossPrefab[index];
    Character* boss = Instantiate(prefab, at, prefab.transform().rotation());
    if (boss)
        if (auto* health = boss->GetComponent<CharacterHealth>())
            health->OnDeath.AddListener(this, &LevelManager::BossDeathEvent);
    BossLive += 1;
}

// The first boss arrives after 60 s plus the 1.5 s warning. While one lives, the loop looks again
// only every 30 s: if it falls 10 s after arriving, the next comes about 91.5 s after that
// arrival.
Routine LevelManager::BossTime() {
    for (;;) {
        if (BossLive == 0) {
            co_await WaitForSeconds(60);
            co_await BossEnemy();
        }
        if (BossLive == 1) co_await WaitForSeconds(30);
        // Yields on each pass, so the loop cannot spin when BossLive is neither 0 nor 1.
        co_await NextFrame();
    }
}

Vector3 LevelManager::GetSpawnPosition() {
    // No spawn points gives the exact origin; an empty entry in the list gives the origin plus the
    // random offset.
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
    CountKill(character);
    // Has to precede the emptiness test, since the round rises only when this death clears the
    // field.
    std::erase_if(enemyList, [&](const Ref<Character>& e) { return e.Get() == character; });
    if (enemyList.empty() && GameManager::Instance) GameManager::Instance->round += 1;
    if (character)
        if (auto* health = character->GetComponent<CharacterHealth>())
            health->OnDeath.RemoveListener(this, &LevelManager::EnemyDeathEvent);
}

void LevelManager::BossDeathEvent(Character* character) {
    if (GameManager::Instance) GameManager::Instance->points += 1;
    CountKill(character);
    BossLive -= 1;
    // The boss is not in enemyList, so its death adds a round whenever no wave enemy is left.
    if (enemyList.empty() && GameManager::Instance) GameManager::Instance->round += 1;
    if (character)
        if (auto* health = character->GetComponent<CharacterHealth>())
            health->OnDeath.RemoveListener(this, &LevelManager::BossDeathEvent);
}

}  // namespace arena::game
