#pragma once
// RandomTrap: a hidden pit. When the level starts one of its child tiles is chosen at random, a
// pit is placed beside it (5 units to the negative x side, 2 lower) and the tile becomes a `trap`
// that vanishes under the player. The other tiles stay firm.

#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"

#include <memory>

namespace arena::game {

/// Chooses this level's trap tile among its children and digs the pit.
class RandomTrap : public Component {
public:
    /// Where the pit lies from the chosen tile, units.
    static constexpr Vector3 kHoleOffset{-5, -2, 0};

    /// The tile chosen for this level (run time).
    Ref<GameObject> ThisTurnTrap;
    /// The pit template.
    Ref<GameObject> Hole;
    /// Played where the tile gives way; optional.
    std::shared_ptr<AudioClip> crumbleSound;
    /// Dust and chips spawned where the tile gives way; optional.
    Ref<GameObject> crumbleEffect;

    template <class V>
    void Reflect(V& v) {
        v.State("ThisTurnTrap", ThisTurnTrap);
        v.Field("Hole", Hole);
        v.Field("crumbleSound", crumbleSound);
        v.Field("crumbleEffect", crumbleEffect);
    }

    void Start() override;
};

}  // namespace arena::game
