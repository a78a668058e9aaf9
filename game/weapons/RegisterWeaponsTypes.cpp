#include "game/weapons/RegisterWeaponsTypes.h"

#include "game/weapons/CharacterBazookaWeapon.h"
#include "game/weapons/CharacterDoubleBulletWeapon.h"
#include "game/weapons/CharacterGunWeapon.h"
#include "game/weapons/CharacterRailgunWeapon.h"
#include "game/weapons/CharacterShadowBallWeapon.h"
#include "game/weapons/CharacterWeapon.h"
#include "game/weapons/FloatingCannon.h"
#include "game/weapons/Foldingfan.h"
#include "game/weapons/Laser.h"
#include "game/weapons/MineLauncher.h"
#include "game/weapons/ShiningBow.h"
#include "game/weapons/bomb.h"
#include "game/weapons/mashion_bomb.h"
#include "game/weapons/mashion_gun.h"
#include "game/weapons/pistol.h"

namespace arena::game {

void RegisterWeaponsTypes(TypeRegistry& r) {
    r.Register<CharacterWeapon>("CharacterWeapon");
    r.Register<CharacterGunWeapon>("CharacterGunWeapon");
    r.Register<pistol>("pistol");
    r.Register<ShiningBow>("ShiningBow");
    r.Register<CharacterShadowBallWeapon>("CharacterShadowBallWeapon");
    r.Register<MineLauncher>("MineLauncher");
    r.Register<bomb>("bomb");
    r.Register<CharacterDoubleBulletWeapon>("CharacterDoubleBulletWeapon");
    r.Register<CharacterBazookaWeapon>("CharacterBazookaWeapon");
    r.Register<CharacterRailgunWeapon>("CharacterRailgunWeapon");
    r.Register<mashion_gun>("mashion_gun");
    r.Register<Foldingfan>("Foldingfan");
    r.Register<mashion_bomb>("mashion_bomb");
    r.Register<FloatingCannon>("FloatingCannon");
    r.Register<Laser>("Laser");
}

}  // namespace arena::game
