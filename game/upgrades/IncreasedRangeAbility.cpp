/*
 * Adds one level's value to the brain's minimumDistance per call, so levels add up and a repeated
 * call counts twice.
 */
#include "game/upgrades/IncreasedRangeAbility.h"

#include "game/ai/CharacterAI.h"
#include "game/characters/Character.h"

namespace arena::game {

void IncreasedRangeAbility::SetupAbility(Character* character, int abilityLevel) {
    if (GetLevelMax() < abilityLevel || !character) return;
    if (auto* brain = character->GetComponent<CharacterAI>())
        brain->minimumDistance += GetLevelValue(abilityLevel);
}

}  // namespace arena::game
