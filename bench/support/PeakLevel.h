#pragma once
// The shipped level held at peak load, shared by the level benchmark and its raw-Bullet twin:
// 40 wave enemies and a boss chasing and shooting the player, 300 live player projectiles. The
// driver keeps the load steady between frames (it replaces killed enemies and spent
// projectiles); the player is invulnerable so that the run never stops for the revival offer.

#include "app/setup/Setup.h"
#include "bench/support/LevelPeak.h"
#include "engine/content/SceneManager.h"
#include "engine/core/Core.h"
#include "game/health/CharacterHealth.h"
#include "game/projectiles/Projectile.h"
#include "game/run/LevelManager.h"
#include "game/weapons/CharacterWeapon.h"

#include <cmath>
#include <vector>

namespace arena::bench::level_peak {

class PeakLevel {
public:
    PeakLevel() {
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
        if (ready()) TopUp();
    }

    bool ready() const { return !kinds_.empty() && boss_ && bullet_; }
    World& world() { return world_; }

    /// Plays `frames` frames at peak load, topping the field up before each.
    void Play(int frames) {
        for (int i = 0; i < frames; ++i) {
            TopUp();
            world_.Frame(kFrame);
        }
    }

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

}  // namespace arena::bench::level_peak
