#pragma once
// IncreasedRangeAbility: each level adds its value to the attack distance of the brain on the
// upgraded figure's own object (how close a target must be before it fires).

#include "game/abilities/AbilityBase.h"

namespace arena::game {

/// Range upgrade: brain minimumDistance += the level's value, world units.
class IncreasedRangeAbility : public AbilityBase {
public:
    void SetupAbility(Character* character, int abilityLevel) override;
};

}  // namespace arena::game
