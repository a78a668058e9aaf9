#pragma once
// IncreasedDamageAbility: each level adds its value, cut to a whole number, to the damage of the
// weapon on the upgraded figure's own object.

#include "game/abilities/AbilityBase.h"

namespace arena::game {

/// Damage upgrade: weapon damage += the level's value, whole points.
class IncreasedDamageAbility : public AbilityBase {
public:
    void SetupAbility(Character* character, int abilityLevel) override;
};

}  // namespace arena::game
