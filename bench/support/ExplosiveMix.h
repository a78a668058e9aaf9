#pragma once
// The explosive kinds' share of a crowded level: blasts going off among the enemies and black
// holes pulling them in, held at a steady count. Each blast is a copy of a shipped blast
// template, spawned as a bomb spawns its own (SpawnExplosion: the bomb's damage handed on), in
// turn a bomb's, a grenade's, a mine's, a rocket's, a bomblet's, a shadow ball's and a meteor's;
// each black hole is the shadow ball's vortex, two units above its burst. Both land at random
// within reach of the player, where the enemies crowd around it. A blast damages what enters
// its volume and throws bodies away; a black hole asks for the figures in its reach every
// physics step and pulls them, and bites them once a second.

#include "bench/support/LevelPeak.h"
#include "engine/content/TemplateStore.h"
#include "engine/core/Core.h"
#include "game/projectiles/SpawnExplosion.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace arena::bench::level_peak {

class ExplosiveMix {
public:
    /// Where the blasts and holes land: within this distance of the player, world units.
    static constexpr float kReach = 9;

    ExplosiveMix(int blasts, int holes) : blastCount_(blasts), holeCount_(holes) {
        for (const char* name : kBlasts) blasts_.push_back(&TemplateStore::Current().Get(name));
        hole_ = &TemplateStore::Current().Get("BlackHoleVortex");
    }

    /// Brings the blasts and black holes around `centre` back to their counts.
    void TopUp(Vector3 centre) {
        std::erase_if(liveBlasts_, [](const Ref<GameObject>& g) { return !g; });
        std::erase_if(liveHoles_, [](const Ref<GameObject>& g) { return !g; });
        while (int(liveBlasts_.size()) < blastCount_) {
            const GameObject* blast = blasts_[next_++ % blasts_.size()];
            liveBlasts_.emplace_back(
                game::SpawnExplosion(blast, Near(centre), blast->transform().rotation(), 1));
        }
        while (int(liveHoles_.size()) < holeCount_)
            liveHoles_.emplace_back(Instantiate(*hole_, Near(centre) + Vector3{0, 2, 0},
                                                hole_->transform().rotation()));
    }

    int blasts() const { return int(liveBlasts_.size()); }
    int holes() const { return int(liveHoles_.size()); }

private:
    static constexpr const char* kBlasts[] = {"BombBlast",   "GrenadeBlast", "MineBlast",
                                              "RocketBlast", "ScatterBlast", "ShadowBlast",
                                              "MeteorBlast"};

    static Vector3 Near(Vector3 centre) {
        const float a = Random::Range(0.0f, 6.2831853f), r = Random::Range(0.0f, kReach);
        return {centre.x + r * std::cos(a), 0.05f, centre.z + r * std::sin(a)};
    }

    int blastCount_, holeCount_;
    std::vector<const GameObject*> blasts_;
    const GameObject* hole_ = nullptr;
    std::vector<Ref<GameObject>> liveBlasts_, liveHoles_;
    std::size_t next_ = 0;
};

}  // namespace arena::bench::level_peak
