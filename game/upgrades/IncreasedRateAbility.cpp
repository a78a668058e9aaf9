/*
 * Shortens the weapon's fireRate by one level's value per call, down to a fixed floor.
 */
#include "game/upgrades/IncreasedRateAbility.h"

#include "game/characters/Character.h"
#include "game/weapons/CharacterWeapon.h"

namespace arena::game {

void IncreasedRateAbility::SetupAbility(Character* character, int abilityLevel) {
    if (GetLevelMax() < abilityLevel || !character) return;
    auto* weapon = character->GetComponent<CharacterWeapon>();
    if (!weapon) return;
    const float rate = weapon->fireRate - GetLevelValue(abilityLevel);
    if (rate < kFireRateFloor)
        Log::Warning("{}: level {} would leave a fire rate of {} s; it stays at {} s", title,
                     abilityLevel, rate, kFireRateFloor);
    // From 0.2, a value of 0.3 would give about -0.1, so 0.05 is kept.
    weapon->fireRate = std::max(rate, kFireRateFloor);
}

}  // namespace arena::game
