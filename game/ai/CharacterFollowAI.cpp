#include "game/ai/CharacterFollowAI.h"

namespace arena::game {

void CharacterFollowAI::AIBrain() {
    switch (AIState) {
        case AIStates::Idle:
            FollowerIdleStep();
            break;
        case AIStates::Movement:
            if (DetecteCharacterIsDie())
                AIState = AIStates::Die;
            else if (!DetecteTarget() || DetecteDistanceToTarget())
                AIState = AIStates::Idle;
            else
                Movement();
            break;
        default:
            break;  // it neither attacks nor, once dead, runs Die()
    }
}

}  // namespace arena::game
