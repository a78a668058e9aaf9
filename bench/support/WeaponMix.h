#pragma once
// The weapon family's shots as they fill the level at its peak: fans of piercing blades, bursts
// of tracers, piercing rail slugs, arrows, homing missiles and pairs of pellets, in about the
// shares a crowded run shows. Each volley is fired by the shipped weapon itself (one copy of
// each template stands in the level, not held by anyone), moved to a random place of the field
// and turned a random way, through its own SpawnBullet or SpawnBullet2: the shots are set up
// exactly as in a run.

#include "bench/support/LevelPeak.h"
#include "engine/content/TemplateStore.h"
#include "engine/core/Core.h"
#include "game/weapons/FanWeapon.h"

#include <cmath>
#include <vector>

namespace arena::bench::level_peak {

class WeaponMix {
public:
    WeaponMix() {
        for (const Kind& k : kKinds) {
            GameObject* weapon = Instantiate(TemplateStore::Current().Get(k.weapon));
            weapons_.push_back(weapon->GetComponent<game::CharacterGunWeapon>());
        }
    }
    bool ready() const {
        for (auto* w : weapons_)
            if (!w) return false;
        return true;
    }

    /// Fires the next volley of the turn into `shots`.
    void Fire(std::vector<Ref<GameObject>>& shots) {
        const std::size_t k = next_++ % std::size(kKinds);
        game::CharacterGunWeapon& w = *weapons_[k];
        const float a = Random::Range(0.0f, 6.2831853f);
        w.transform().SetPositionAndRotation(
            {Random::Range(-kField, kField), 0, Random::Range(-kField, kField)},
            math::LookRotation({std::cos(a), 0, std::sin(a)}));
        const Vector3 at = w.firePosition->position();
        switch (kKinds[k].volley) {
            case Volley::Fan:
                Fan(dynamic_cast<game::FanWeapon&>(w), shots);
                break;
            case Volley::Burst:
                for (int i = 0; i < 5; ++i)
                    shots.emplace_back(w.SpawnBullet(
                        w.bulletPrefab.Get(), at - float(i % 2) * 0.5f * w.firePosition->right()));
                break;
            case Volley::Single:
                shots.emplace_back(w.SpawnBullet(w.bulletPrefab.Get(), at));
                break;
            case Volley::Turned:
                shots.emplace_back(
                    w.SpawnBullet2(w.bulletPrefab.Get(), at, float(Random::Range(-75, 75))));
                break;
        }
    }

private:
    enum class Volley { Fan, Burst, Single, Turned };
    struct Kind {
        const char* weapon;
        Volley volley;
    };
    // Per turn: 2 fans of 4 blades, 2 bursts of 5 tracers, 3 slugs, 2 arrows, 2 missiles and
    // the double barrel's pair of pellets: 29 shots, about a quarter blades, a third tracers.
    // (The explosive kinds have a peak of their own.)
    static constexpr Kind kKinds[] = {
        {"FoldingFan", Volley::Fan},        {"MachineGun", Volley::Burst},
        {"Railgun", Volley::Single},        {"ShiningBow", Volley::Single},
        {"FloatingCannon", Volley::Turned}, {"Railgun", Volley::Single},
        {"FoldingFan", Volley::Fan},        {"MachineGun", Volley::Burst},
        {"DoubleBarrel", Volley::Fan},      {"ShiningBow", Volley::Single},
        {"FloatingCannon", Volley::Turned}, {"Railgun", Volley::Single},
    };

    static void Fan(game::FanWeapon& fan, std::vector<Ref<GameObject>>& shots) {
        for (int b = 0; b < fan.Blades(); ++b)
            shots.emplace_back(fan.SpawnBullet2(fan.bulletPrefab2.Get(),
                                                fan.firePosition->position(), fan.BladeAngle(b)));
    }

    std::vector<game::CharacterGunWeapon*> weapons_;
    std::size_t next_ = 0;
};

}  // namespace arena::bench::level_peak
