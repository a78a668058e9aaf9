/*
 * Ties type names to their classes: components go into the registry passed in, abilities are
 * registered through AbilityBase.
 */
#include "game/upgrades/RegisterUpgradesTypes.h"

#include "game/upgrades/CharacterAttackAbilities.h"
#include "game/upgrades/FrozenBulletAbility.h"
#include "game/upgrades/IncreasedDamageAbility.h"
#include "game/upgrades/IncreasedRangeAbility.h"
#include "game/upgrades/IncreasedRateAbility.h"
#include "game/upgrades/UpgradeButtonAbility.h"
#include "game/upgrades/UpgradeSelector.h"
#include "game/upgrades/UpgradeZone.h"

namespace arena::game {

void RegisterUpgradesTypes(TypeRegistry& r) {
    r.Register<CharacterAttackAbilities>("CharacterAttackAbilities");
    r.Register<UpgradeZone>("UpgradeZone");
    r.Register<UpgradeSelector>("UpgradeSelector");
    r.Register<UpgradeButtonAbility>("UpgradeButtonAbility");
    // RegisterKind is static and does not take r. Data files name abilities by these strings, so
    // changing one breaks the files that use it, even when the class keeps its name.
    AbilityBase::RegisterKind<IncreasedDamageAbility>("IncreasedDamageAbility");
    AbilityBase::RegisterKind<IncreasedRateAbility>("IncreasedRateAbility");
    AbilityBase::RegisterKind<IncreasedRangeAbility>("IncreasedRangeAbility");
    AbilityBase::RegisterKind<FrozenBulletAbility>("FrozenBulletAbility");
}

}  // namespace arena::game
