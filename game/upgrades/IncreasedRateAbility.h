#pragma once
// IncreasedRateAbility: each level takes its value off the fire rate (the seconds between two
// shots) of the weapon on the upgraded figure's own object. The rate never goes below a floor:
// a level table that would take it there stops at the floor, and says so in the log.

#include "game/abilities/AbilityBase.h"

namespace arena::game {

/// Fire-rate upgrade: weapon fireRate -= the level's value, held at kFireRateFloor.
class IncreasedRateAbility : public AbilityBase {
public:
    /// The shortest cooldown a level can leave, game seconds (twenty shots a second).
    static constexpr float kFireRateFloor = 0.05f;

    void SetupAbility(Character* character, int abilityLevel) override;
};

}  // namespace arena::game
