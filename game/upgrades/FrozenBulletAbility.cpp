/*
 * Installs a freezing bullet on the figure's weapon, then sets the freeze time of single
 * projectiles from the figure's level, read afresh at each setup.
 */
#include "game/upgrades/FrozenBulletAbility.h"

#include "game/characters/Character.h"
#include "game/projectiles/FrozenProjectile.h"
#include "game/upgrades/CharacterAttackAbilities.h"
#include "game/weapons/CharacterWeapon.h"

#include <typeinfo>

namespace arena::game {

void FrozenBulletAbility::SetupAbility(Character* character, int abilityLevel) {
    if (abilityLevel < 1 || abilityLevel > GetLevelMax() || !bulletPrefab || !character) return;
    auto* weapon = character->GetComponent<CharacterWeapon>();
    if (!weapon) return;
    weapon->bulletPrefab = bulletPrefab;
    // shared_from_this needs this ability to be held by a shared_ptr already.
    weapon->bulletAbility = std::static_pointer_cast<BulletAbilityBase>(shared_from_this());
}

void FrozenBulletAbility::SetupBulletAbility(Character* character, Projectile* projectile) {
    if (!character || !projectile || typeid(*projectile) != typeid(FrozenProjectile)) return;
    auto* abilities = character->GetComponent<CharacterAttackAbilities>();
    if (!abilities) return;
    // Levels are keyed by pointer, so this must be the same object as in abillityList.
    const int level = abilities->GetAbilityLevel(shared_from_this());
    static_cast<FrozenProjectile*>(projectile)->SetFrozenTime(GetLevelValue(level));
}

}  // namespace arena::game
