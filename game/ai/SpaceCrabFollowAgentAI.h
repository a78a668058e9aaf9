#pragma once
// SpaceCrabFollowAgentAI: the space crab's brain. It scuttles along the mesh toward its target
// and, once in clear sight within range, stops walking; standing there it fires its EnemyWeapon
// at the gun's own cadence, turned toward the target. It never enters the attack state itself:
// the shot belongs to its idle step.

#include "game/ai/CharacterAgentAI.h"
#include "game/ai/EnemyWeapon.h"

namespace arena::game {

/// Follows on the mesh; in range it stands and fires its own gun.
class SpaceCrabFollowAgentAI : public CharacterAgentAI {
public:
    /// The crab's gun, looked up on the figure when it first fires.
    Ref<EnemyWeapon> Weapon;

    template <class V>
    void Reflect(V& v) {
        CharacterAgentAI::Reflect(v);
        v.Field("Weapon", Weapon);
    }

    void AIBrain() override;
    void Destroying() override;
};

}  // namespace arena::game
