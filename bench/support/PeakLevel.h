#pragma once
// The shipped level held at peak load, shared by the level benchmarks and their replay twins:
// wave enemies (40 unless asked otherwise) and a boss chasing and shooting the player, live
// player projectiles (300 unless asked otherwise): the held weapon's bullets, or the weapon
// family's mix of shots (WeaponMix). The driver keeps the load steady between frames (it
// replaces killed enemies and spent projectiles); the player is invulnerable so that the run
// never stops for the revival offer. Wave enemies and bosses carry heart health, so some of the
// field is always fading in or dissolving out; with KeepDashing the player also dashes to and fro
// whenever its dash is ready, leaving its afterimage trail; with KeepExplosives blasts go off and
// black holes pull among the enemies (ExplosiveMix).

#include "app/setup/Setup.h"
#include "bench/support/ExplosiveMix.h"
#include "bench/support/FrameStats.h"
#include "bench/support/LevelPeak.h"
#include "bench/support/RawReplay.h"
#include "bench/support/WeaponMix.h"
#include "engine/content/SceneManager.h"
#include "engine/core/Core.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/QueryRecorder.h"
#include "game/characters/CharacterDash.h"
#include "game/health/CharacterHealth.h"
#include "game/projectiles/Projectile.h"
#include "game/run/LevelManager.h"
#include "game/weapons/CharacterWeapon.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace arena::bench::level_peak {

class PeakLevel {
public:
    /// Which shots keep the field full: the held weapon's bullets, or the weapon family's mix.
    enum class Shots { HeldWeapon, WeaponFamily };

    explicit PeakLevel(int enemies = kEnemies, int projectiles = kProjectiles,
                       Shots shots = Shots::HeldWeapon)
        : enemyCount_(enemies), projectileCount_(projectiles) {
        app::RegisterTypes();
        app::SetupWorld(world_);
        Random::InitState(7);
        SceneManager::LoadSceneNow("LevelScene_Phone");
        level_ = game::LevelManager::Instance.Get();
        level_->Spawn = false;  // the driver holds the load steady instead of the wave clock
        world_.Frame(kFrame);   // the player figure arrives on the first frame
        MakePlayerInvulnerable();
        for (auto* list : {&level_->enenyPrefab_0_3, &level_->enenyPrefab_3_8,
                           &level_->enenyPrefab_8_15, &level_->enenyPrefab_15_end})
            for (auto& t : *list)
                if (t) kinds_.push_back(&t->gameObject());
        if (!level_->BossPrefab.empty() && level_->BossPrefab[0])
            boss_ = &level_->BossPrefab[0]->gameObject();
        bullet_ = PlayerBulletTemplate();
        if (shots == Shots::WeaponFamily) mix_.emplace();
        if (ready()) TopUp();
    }

    bool ready() const { return !kinds_.empty() && boss_ && bullet_ && (!mix_ || mix_->ready()); }
    /// Makes the player dash to and fro whenever the dash is ready.
    void KeepDashing(bool on) { dashing_ = on; }
    /// Keeps `blasts` explosions and `holes` black holes live around the player.
    void KeepExplosives(int blasts, int holes) {
        explosives_.emplace(blasts, holes);
        TopUp();
    }
    const ExplosiveMix* explosives() const { return explosives_ ? &*explosives_ : nullptr; }
    World& world() { return world_; }

    /// Plays `frames` frames at peak load, topping the field up before each.
    void Play(int frames) {
        for (int i = 0; i < frames; ++i) {
            TopUp();
            world_.Frame(kFrame);
        }
    }

    /// Plays `frames` frames at peak load into `recorder`, from the start of the first.
    void Record(QueryRecorder& recorder, int frames) {
        auto& physics = PhysicsWorld::Of(world_);
        for (int i = 0; i < frames; ++i) {
            TopUp();
            if (i == 0) physics.SetRecorder(&recorder);
            world_.Frame(kFrame);
        }
        physics.SetRecorder(nullptr);
    }

    /// Brings the field back to its enemies, a boss and its player projectiles.
    void TopUp() {
        if (dashing_) Dash();
        std::erase_if(enemies_, [](const Ref<GameObject>& e) { return !e || !Alive(*e); });
        std::erase_if(shots_, [](const Ref<GameObject>& s) { return !s; });
        while (int(enemies_.size()) < enemyCount_) enemies_.emplace_back(Spawn(NextKind()));
        if (!bossAlive()) bossRef_ = Spawn(boss_);
        if (explosives_ && level_->playerCharacter)
            explosives_->TopUp(level_->playerCharacter->transform().position());
        while (int(shots_.size()) < projectileCount_) {
            if (mix_)
                mix_->Fire(shots_);
            else
                shots_.emplace_back(Shoot());
        }
    }

private:
    static bool Alive(GameObject& g) {
        auto* h = g.GetComponent<game::CharacterHealth>();
        return h && h->currentHealth > 0;
    }
    bool bossAlive() const { return bossRef_ && Alive(*bossRef_); }

    void MakePlayerInvulnerable() {
        if (auto* p = level_->playerCharacter.Get())
            if (auto* h = p->GetComponent<game::CharacterHealth>()) {
                h->currentHealth = 1 << 30;
                h->invulnerable = true;
            }
    }
    GameObject* PlayerBulletTemplate() const {
        auto* p = level_->playerCharacter.Get();
        auto* held = p ? p->HeldWeapon() : nullptr;
        auto* weapon = held ? held->GetComponentInChildren<game::CharacterWeapon>() : nullptr;
        return weapon ? weapon->bulletPrefab.Get() : nullptr;
    }
    GameObject* NextKind() { return kinds_[next_++ % kinds_.size()]; }

    /// The dash key, pressed the way a player would: along x, away from the last dash.
    void Dash() {
        auto* p = level_->playerCharacter.Get();
        auto* dash = p ? p->GetComponent<game::CharacterDash>() : nullptr;
        if (!dash || !dash->ready() ||
            p->characterState != game::CharacterConditions::ControlledMovement)
            return;
        dashSign_ = -dashSign_;
        dash->_dashDirection = {dashSign_, 0, 0};
        dash->StartDash();
    }

    GameObject* Spawn(GameObject* kind) {
        const float a = Random::Range(0.0f, 6.2831853f), r = Random::Range(kRingInner, kRingOuter);
        return Instantiate(*kind, Vector3{r * std::cos(a), 0.05f, r * std::sin(a)},
                           kind->transform().rotation());
    }
    GameObject* Shoot() {
        GameObject* shot = Instantiate(*bullet_);
        const float a = Random::Range(0.0f, 6.2831853f);
        shot->transform().SetPosition(
            {Random::Range(-kField, kField), 1.1f, Random::Range(-kField, kField)});
        if (auto* p = shot->GetComponent<game::Projectile>()) {
            p->SetDamage(1);
            p->SetDirection({std::cos(a), 0, std::sin(a)});
            p->SetDestroyMeTime(kShotLife);
        }
        shot->SetActive(true);
        return shot;
    }

    World world_;
    int enemyCount_, projectileCount_;
    game::LevelManager* level_ = nullptr;
    std::vector<GameObject*> kinds_;
    GameObject* boss_ = nullptr;
    GameObject* bullet_ = nullptr;
    std::vector<Ref<GameObject>> enemies_, shots_;
    std::optional<WeaponMix> mix_;
    std::optional<ExplosiveMix> explosives_;
    Ref<GameObject> bossRef_;
    std::size_t next_ = 0;
    bool dashing_ = false;
    float dashSign_ = 1;
};

/// Whether `level` can be held at peak load, warmed up to its steady state when it can; a
/// benchmark that cannot use it is skipped, saying why.
inline bool WarmedUp(PeakLevel& level, benchmark::State& state) {
    if (!level.ready()) {
        state.SkipWithError("the level has no wave, boss or bullet templates");
        return false;
    }
    level.Play(kWarmUpFrames);
    return true;
}

/// Times `level`'s frames, one per iteration, topping the load up before each with the clock
/// stopped.
inline FrameStats TimeFrames(benchmark::State& state, PeakLevel& level) {
    auto* physics = level.world().FindSystem<PhysicsWorld>();
    FrameStats stats;
    for (auto _ : state) {
        state.PauseTiming();
        level.TopUp();
        state.ResumeTiming();
        const std::uint64_t steps = physics->stepCount();
        const auto t0 = FrameStats::Clock::now();
        level.world().Frame(kFrame);
        stats.Add(FrameStats::Clock::now() - t0, physics->stepCount() != steps);
    }
    stats.Report(state);
    return stats;
}

/// The replay twin of a warmed-up level: its next kRecordedFrames frames, recorded.
inline std::unique_ptr<raw::RawReplay> ReplayOf(PeakLevel& level) {
    QueryRecorder recording;
    level.Record(recording, kRecordedFrames);
    return std::make_unique<raw::RawReplay>(recording);
}

}  // namespace arena::bench::level_peak
