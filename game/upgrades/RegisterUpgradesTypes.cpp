#include "game/upgrades/RegisterUpgradesTypes.h"

#include "game/upgrades/CharacterAttackAbilities.h"
#include "game/upgrades/FrozenBulletAbility.h"
#include "game/upgrades/IncreasedDamageAbility.h"
#include "game/upgrades/IncreasedRangeAbility.h"
#include "game/upgrades/IncreasedRateAbility.h"

namespace arena::game {

void RegisterUpgradesTypes(TypeRegistry& r) {
    r.Register<CharacterAttackAbilities>("CharacterAttackAbilities");
    AbilityBase::RegisterKind<IncreasedDamageAbility>("IncreasedDamageAbility");
    AbilityBase::RegisterKind<IncreasedRateAbility>("IncreasedRateAbility");
    AbilityBase::RegisterKind<IncreasedRangeAbility>("IncreasedRangeAbility");
    AbilityBase::RegisterKind<FrozenBulletAbility>("FrozenBulletAbility");
}

}  // namespace arena::game
