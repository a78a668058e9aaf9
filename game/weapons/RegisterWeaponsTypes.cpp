#include "game/weapons/RegisterWeaponsTypes.h"

#include "game/weapons/CharacterGunWeapon.h"
#include "game/weapons/CharacterWeapon.h"
#include "game/weapons/pistol.h"

namespace arena::game {

void RegisterWeaponsTypes(TypeRegistry& r) {
    r.Register<CharacterWeapon>("CharacterWeapon");
    r.Register<CharacterGunWeapon>("CharacterGunWeapon");
    r.Register<pistol>("pistol");
}

}  // namespace arena::game
