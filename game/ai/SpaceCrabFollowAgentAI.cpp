#include "game/ai/SpaceCrabFollowAgentAI.h"

namespace arena::game {

// Idle: a target out of range sends it walking; a target in range is fired at where it stands.
// Movement: it stops (back to Idle) as soon as the target is in range or gone.
void SpaceCrabFollowAgentAI::AIBrain() {
    switch (AIState) {
        case AIStates::Idle:
            if (DetecteCharacterIsDie()) {
                AIState = AIStates::Die;
            } else if (DetecteTarget()) {
                if (!DetecteDistanceToTarget())
                    AIState = AIStates::Movement;
                else
                    Destroying();
            } else {
                Idle();
            }
            break;
        case AIStates::Movement:
            FollowerMovementStep();
            break;
        case AIStates::Die:
            Die();
            break;
        case AIStates::Impacting:
            Impacting();
            break;
        default:
            break;
    }
}

void SpaceCrabFollowAgentAI::Destroying() {
    if (HasAgent()) Stand();
    TurnModelToward(DirectionToTarget());
    if (!Weapon) Weapon = GetComponent<EnemyWeapon>();
    if (Weapon) Weapon->ShootStart();
}

}  // namespace arena::game
