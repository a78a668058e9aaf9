#pragma once
// FrozenBulletAbility: the first level bought gives the upgraded figure's weapon the ability's
// freezing projectile and makes the ability that weapon's bullet ability; from then on every
// freezing bullet the weapon makes freezes for the value of the figure's current level.
//
// Every level of the table installs (a table of one level sells a working freeze); the install
// stays through later levels, which only lengthen the freeze.

#include "game/abilities/BulletAbilityBase.h"

namespace arena::game {

/// Freezing-bullet upgrade: installs the freezing projectile; its freeze time follows the level.
class FrozenBulletAbility : public BulletAbilityBase {
public:
    void SetupAbility(Character* character, int abilityLevel) override;
    /// A FrozenProjectile (exactly that class) gets the value of the owner's level as its time.
    void SetupBulletAbility(Character* character, Projectile* projectile) override;
};

}  // namespace arena::game
