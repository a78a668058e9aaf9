#pragma once
// CharacterAgentMovement: the mover of an enemy on a navigation agent. It walks the figure by the
// input its brain gives (the agent's desired velocity), applies gravity and knock-back, and turns
// knock-back into the brain's Impacting state: the enemy neither walks nor fires until the push
// has faded. It reads no player input and kills a figure that falls below the island once.

#include "engine/nav/NavMeshAgent.h"
#include "game/characters/CharacterMovement.h"

namespace arena::game {

class CharacterAgentAI;

/// Walks an agent enemy; knock-back puts its brain in Impacting.
class CharacterAgentMovement : public CharacterMovement {
public:
    /// Height (world y) below which an agent enemy has fallen off the island.
    static constexpr float kAgentFallHeight = -5;

    template <class V>
    void Reflect(V& v) {
        CharacterMovement::Reflect(v);
        v.State("_agentAI", _agentAI);
        v.State("_navAgent", _navAgent);
    }

    void Initialization() override;
    void Update() override;
    void HandleFrozen() override;
    void SetImpact(Vector3 direction, float force) override;
    void Impact() override;
    void CheckIsFallOffTheMap() override;

    /// The enemy's brain and its agent, found at creation (run time).
    Ref<CharacterAgentAI> _agentAI;
    Ref<NavMeshAgent> _navAgent;

private:
    void NavAgentOff();
};

}  // namespace arena::game
