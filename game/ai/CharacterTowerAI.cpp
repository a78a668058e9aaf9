/*
 * Runs a two-state switch in which the same pair of tests, target found and within distance, both
 * starts and ends the attack.
 */
#include "game/ai/CharacterTowerAI.h"

#include "game/characters/Character.h"
#include "game/characters/RunLink.h"

namespace arena::game {

void CharacterTowerAI::AIBrain() {
    switch (AIState) {
        case AIStates::Idle:
            // The transition and the idle action share the frame, unlike the walking brains.
            if (DetecteTarget() && DetecteDistanceToTarget()) AIState = AIStates::Destroying;
            Idle();
            break;
        case AIStates::Destroying:
            // The call that loses the target only changes the state; Idle() runs again from the
            // next call.
            if (DetecteTarget() && DetecteDistanceToTarget())
                Destroying();
            else
                AIState = AIStates::Idle;
            break;
        default:
            break;
    }
}

bool CharacterTowerAI::PlayerIsAlive() const {
    Character* player = RunLink::Current().Player();
    return player && player->characterState != CharacterConditions::Dead;
}

}  // namespace arena::game
