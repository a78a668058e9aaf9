#pragma once
// CharacterAgentAI: an enemy brain that finds its way on the navigation mesh. While it walks a
// navigation agent plans the way and the movement component follows the agent's desired
// velocity; while it stands (idle or attacking) the agent is off and a navigation obstacle
// carves the mesh where it stands, so that other enemies path around it. It attacks only once the
// player is in clear sight within minimumDistance; until then it walks up to stopingDistance.
// Walls hide the player from that sight line through their own layers (sightBlockingLayers):
// on the detection layers they would come first in the sphere search and blind the enemy.
//
// Without its agent or its obstacle it says so once and behaves as the straight-walking brain.

#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "game/ai/CharacterAI.h"

namespace arena::game {

/// The enemy brain on a navigation agent that stands as an obstacle.
class CharacterAgentAI : public CharacterAI {
public:
    /// Agent stopping distance while the player is not in clear sight, world units, 0 and up.
    float stopingDistance = 2;
    /// Position at the end of the last walking frame (run time).
    Vector3 previousPosition{0};
    /// Plans the way to the target; found at creation.
    Ref<NavMeshAgent> meshAgent;
    /// Carves the mesh while the enemy stands; found at creation.
    Ref<NavMeshObstacle> obstacle;
    /// Seconds between switching the obstacle off and the agent on, 0 and up.
    float waitObstacleDisableTime = 0.2f;
    /// Time waited so far for that switch, seconds (run time).
    float currentTime = 0;
    /// Layers that hide the player from the clear-sight ray besides the detection layers
    /// (walls, rocks, crates); the detection sphere does not search them.
    LayerMask sightBlockingLayers;

    template <class V>
    void Reflect(V& v) {
        CharacterAI::Reflect(v);
        v.Field("stopingDistance", stopingDistance).Range(0, 1000);
        v.State("previousPosition", previousPosition);
        v.State("meshAgent", meshAgent);
        v.State("obstacle", obstacle);
        v.Field("waitObstacleDisableTime", waitObstacleDisableTime).Range(0, 60);
        v.State("currentTime", currentTime);
        v.Field("sightBlockingLayers", sightBlockingLayers);
    }

    void Initialization() override;
    void Idle() override;
    void Movement() override;
    void Destroying() override;
    void Die() override;
    void Impacting() override;
    bool DetecteDistanceToTarget() override;

protected:
    /// Whether the agent may walk this frame: it switches the obstacle off and, after
    /// waitObstacleDisableTime, the agent on.
    bool CanMove();
    /// Whether the player is in clear sight within minimumDistance; sets the stopping distance.
    bool CanSeekTarget();
    /// Both the agent and the obstacle are there; without them the base brain's steps run.
    bool HasAgent() const { return meshAgent && obstacle; }
    /// Stops walking and stands as an obstacle.
    void Stand();
    /// Switches the agent off, if it is on.
    void AgentOff();
};

}  // namespace arena::game
