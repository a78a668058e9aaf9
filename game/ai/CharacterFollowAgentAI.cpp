/*
 * Closes in on the navigation mesh like an attacker but never fires. Idle uses the followers' row,
 * so a target already in clear sight does not stir it, while a walk that ends in clear sight leads
 * to Destroying.
 */
#include "game/ai/CharacterFollowAgentAI.h"

namespace arena::game {

void CharacterFollowAgentAI::AIBrain() {
    switch (AIState) {
        case AIStates::Idle:
            FollowerIdleStep();
            break;
        case AIStates::Movement:
            if (DetecteCharacterIsDie())
                AIState = AIStates::Die;
            else if (!DetecteTarget())
                AIState = AIStates::Idle;
            else if (DetecteDistanceToTarget())
                AIState = AIStates::Destroying;
            else
                Movement();
            break;
        case AIStates::Destroying:
            if (DetecteCharacterIsDie())
                AIState = AIStates::Die;
            else if (!DetecteTarget())
                AIState = AIStates::Idle;
            else if (!DetecteDistanceToTarget())
                AIState = AIStates::Movement;
            else
                Destroying();
            break;
        case AIStates::Die:
            Die();
            break;
        case AIStates::Impacting:
            Impacting();
            break;
        case AIStates::Flee:
            break;
    }
}

// Leaves out the call to the base action, which would start the weapon; the figure just stands as
// an obstacle and keeps facing its target.
void CharacterFollowAgentAI::Destroying() {
    if (HasAgent()) Stand();
    TurnModelToward(DirectionToTarget());
}

}  // namespace arena::game
