/*
 * Raises weapon damage by one level's value per call, so each level must be applied once.
 */
#include "game/upgrades/IncreasedDamageAbility.h"

#include "game/characters/Character.h"
#include "game/weapons/CharacterWeapon.h"

namespace arena::game {

void IncreasedDamageAbility::SetupAbility(Character* character, int abilityLevel) {
    if (GetLevelMax() < abilityLevel || !character) return;
    // A value of 2.9 adds 2.
    if (auto* weapon = character->GetComponent<CharacterWeapon>())
        weapon->damage += int(GetLevelValue(abilityLevel));  // the fraction is dropped
}

}  // namespace arena::game
