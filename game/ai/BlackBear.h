#pragma once
// BlackBear: a plain navigation chaser that strikes and backs off. Its agent ambles at 1.2 units
// per second toward the player; once it is up against the player (its claws, a contact weapon,
// are in reach) it turns and lopes away for a moment, then comes on again. Each frame takes
// either one transition or the current state's step.

#include "engine/core/Core.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CharacterController.h"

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

class Character;

/// Chases the player on the mesh at an ambling pace and backs off after closing in.
class BlackBear : public Component {
public:
    /// The bear's agent speed, units per second.
    static constexpr float kSpeed = 1.2f;

    /// Idle (nobody to chase) → Movement (chase) → Flee (back off) → Movement; Die at death.
    BlackBearStates AIState = BlackBearStates::Idle;
    /// The object chased; empty: the level's living player.
    Ref<GameObject> player;
    /// The bear's navigation agent; found on the bear when empty.
    Ref<NavMeshAgent> nav;
    /// Closer than this to the player (feet to feet) the bear backs off, world units, 0 and up.
    float fleeTriggerDistance = 2;
    /// Speed of the backing off, units per second, 0 and up.
    float fleeSpeed = 6;
    /// How long it backs off, seconds, 0 and up.
    float fleeTime = 0.5f;
    /// Seconds spent backing off so far (run time).
    float fleeTimer = 0;

    template <class V>
    void Reflect(V& v) {
        v.State("AIState", AIState);
        v.Field("player", player);
        v.Field("nav", nav);
        v.Field("fleeTriggerDistance", fleeTriggerDistance).Range(0, 1000);
        v.Field("fleeSpeed", fleeSpeed).Range(0, 1000);
        v.Field("fleeTime", fleeTime).Range(0, 3600);
        v.State("fleeTimer", fleeTimer);
    }

    void Start() override;
    void Update() override;

private:
    void Step();
    void StartFleeing();
    void StopFleeing();
    void Chase();
    void Flee();
    /// Takes the level's living player when none is set; false with nobody to chase.
    bool FindPlayer();
    bool IsDead() const;
    /// Horizontal distance to the player (infinite without one).
    float DistanceToPlayer() const;
    void SetStopped(bool stopped);
    void UpdateAnimator();
};

}  // namespace arena::game
