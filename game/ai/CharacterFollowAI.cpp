#include "game/ai/CharacterFollowAI.h"

namespace arena::game {

void CharacterFollowAI::AIBrain() {
    switch (AIState) {
        case AIStates::Idle:
            FollowerIdleStep();
            break;
        case AIStates::Movement:
            FollowerMovementStep();
            break;
        default:
            break;  // it neither attacks nor, once dead, runs Die()
    }
}

}  // namespace arena::game
