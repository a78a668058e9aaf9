// The level at peak load through the whole game: the shipped level scene with 40 wave enemies
// and a boss chasing and shooting the player, 300 live player projectiles, frames at 300 Hz and
// physics at 50 Hz. The driver keeps the load steady between timed frames (it replaces killed
// enemies and spent projectiles); only World::Frame is timed. The player is made invulnerable so
// that the run never stops for the revival offer.
//
// The Bullet queries the frames made are reported per frame (rays, overlaps, sweeps), so that the
// raw twin can ask Bullet the same questions without the game layer.

#include "app/Setup.h"
#include "bench/support/FrameStats.h"
#include "bench/support/LevelPeak.h"
#include "engine/content/SceneManager.h"
#include "engine/core/Core.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/health/CharacterHealth.h"
#include "game/projectiles/Projectile.h"
#include "game/run/LevelManager.h"
#include "game/weapons/CharacterWeapon.h"

#include <vector>

namespace arena::bench {
namespace {

using namespace level_peak;

class PeakLevel {
public:
    PeakLevel() {
        app::RegisterTypes();
        app::SetupWorld(world_);
        Random::InitState(7);
        SceneManager::LoadSceneNow("LevelScene_Phone");
        level_ = game::LevelManager::Instance.get().Get();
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
        if (ready()) TopUp();
    }

    bool ready() const { return !kinds_.empty() && boss_ && bullet_; }
    World& world() { return world_; }

    /// Brings the field back to 40 enemies, a boss and 300 player projectiles.
    void TopUp() {
        std::erase_if(enemies_, [](const Ref<GameObject>& e) { return !e || !Alive(*e); });
        std::erase_if(shots_, [](const Ref<GameObject>& s) { return !s; });
        while (int(enemies_.size()) < kEnemies) enemies_.emplace_back(Spawn(NextKind()));
        if (!bossAlive()) bossRef_ = Spawn(boss_);
        while (int(shots_.size()) < kProjectiles) shots_.emplace_back(Shoot());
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
    game::LevelManager* level_ = nullptr;
    std::vector<GameObject*> kinds_;
    GameObject* boss_ = nullptr;
    GameObject* bullet_ = nullptr;
    std::vector<Ref<GameObject>> enemies_, shots_;
    Ref<GameObject> bossRef_;
    std::size_t next_ = 0;
};

void BM_LevelPeakFrame(benchmark::State& state) {
    PeakLevel level;
    if (!level.ready()) {
        state.SkipWithError("the level has no wave, boss or bullet templates");
        return;
    }
    for (int i = 0; i < kWarmUpFrames; ++i) {
        level.TopUp();
        level.world().Frame(kFrame);
    }
    auto* physics = level.world().FindSystem<PhysicsWorld>();
    const PhysicsWorld::QueryCounts before = physics->queryCounts();
    FrameStats stats;
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        level.TopUp();
        state.ResumeTiming();
        const std::uint64_t steps = physics->stepCount();
        auto t0 = FrameStats::Clock::now();
        level.world().Frame(kFrame);
        stats.Add(FrameStats::Clock::now() - t0, physics->stepCount() != steps);
        ++frames;
    }
    const PhysicsWorld::QueryCounts& after = physics->queryCounts();
    state.counters["rays_per_frame"] = double(after.rays - before.rays) / frames;
    state.counters["overlaps_per_frame"] = double(after.overlaps - before.overlaps) / frames;
    state.counters["sweeps_per_frame"] = double(after.sweeps - before.sweeps) / frames;
    stats.Report(state);
}
BENCHMARK(BM_LevelPeakFrame)->Unit(benchmark::kMillisecond)->Iterations(3000);

}  // namespace
}  // namespace arena::bench
