#pragma once
// BlackBear: a plain navigation chaser. Its agent ambles at 1.2 units per second toward the
// player, every frame, whatever else happens; the bear hurts by contact. Its state is kept for
// the templates and not read.

#include "engine/core/Core.h"
#include "engine/nav/NavMeshAgent.h"

#include <array>
#include <cstdint>

namespace arena::game {

enum class BlackBearStates : std::int32_t {
    Idle = 0,
    Movement = 1,
    Destroying = 2,
    Flee = 3,
    Die = 4
};

}  // namespace arena::game

template <>
struct arena::EnumNames<arena::game::BlackBearStates> {
    static constexpr std::array<const char*, 5> names{"Idle", "Movement", "Destroying", "Flee",
                                                      "Die"};
};

namespace arena::game {

/// Chases the player on the mesh at an ambling pace.
class BlackBear : public Component {
public:
    /// The bear's agent speed, units per second.
    static constexpr float kSpeed = 1.2f;

    /// Kept for the templates; not read.
    BlackBearStates AIState = BlackBearStates::Idle;
    /// The object chased; empty: the level's living player.
    Ref<GameObject> player;
    /// The bear's navigation agent; found on the bear when empty.
    Ref<NavMeshAgent> nav;

    template <class V>
    void Reflect(V& v) {
        v.Field("AIState", AIState);
        v.Field("player", player);
        v.Field("nav", nav);
    }

    void Start() override;
    void Update() override;
};

}  // namespace arena::game
