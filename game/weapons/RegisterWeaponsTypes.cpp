/*
 * Connects weapon classes to the strings that name them in data. RegisterWeaponsTypes is the entry
 * point: it registers the base and gun weapons itself, then hands the same registry to
 * RegisterSpecialWeaponTypes, so one call covers both lists. The class is a template argument and
 * its name is separate text, so the compiler does not check that they agree. A new weapon needs
 * its header included here and a line in one of the lists.
 */
#include "game/weapons/RegisterWeaponsTypes.h"

#include "game/weapons/CharacterBazookaWeapon.h"
#include "game/weapons/CharacterCollisionWeapon.h"
#include "game/weapons/CharacterDoubleBulletWeapon.h"
#include "game/weapons/CharacterGrenadeWeapon.h"
#include "game/weapons/CharacterGunWeapon.h"
#include "game/weapons/CharacterHammerWeapon.h"
#include "game/weapons/CharacterOysterWeapon.h"
#include "game/weapons/CharacterRailgunWeapon.h"
#include "game/weapons/CharacterShadowBallWeapon.h"
#include "game/weapons/CharacterWeapon.h"
#include "game/weapons/FeedbackSet.h"
#include "game/weapons/Fist.h"
#include "game/weapons/FlameExplosion.h"
#include "game/weapons/FloatingCannon.h"
#include "game/weapons/Foldingfan.h"
#include "game/weapons/IceExplosion.h"
#include "game/weapons/Laser.h"
#include "game/weapons/M61Vulcam.h"
#include "game/weapons/MineLauncher.h"
#include "game/weapons/ShiningBow.h"
#include "game/weapons/WeaponLaserSight.h"
#include "game/weapons/WeaponStaffMeteorite.h"
#include "game/weapons/bomb.h"
#include "game/weapons/mashion_bomb.h"
#include "game/weapons/mashion_gun.h"
#include "game/weapons/pistol.h"

namespace arena::game {

namespace {

/// The aimed, charged, held and contact weapons, the sight line and the feedback sets.
void RegisterSpecialWeaponTypes(TypeRegistry& r) {
    // The text is the data name, so renaming a class must leave its string alone, or data written
    // with the old name no longer matches.
    r.Register<CharacterGrenadeWeapon>("CharacterGrenadeWeapon");
    r.Register<M61Vulcam>("M61Vulcam");
    r.Register<IceExplosion>("IceExplosion");
    r.Register<FlameExplosion>("FlameExplosion");
    r.Register<Fist>("Fist");
    r.Register<CharacterHammerWeapon>("CharacterHammerWeapon");
    r.Register<WeaponStaffMeteorite>("WeaponStaffMeteorite");
    r.Register<CharacterCollisionWeapon>("CharacterCollisionWeapon");
    r.Register<CharacterOysterWeapon>("CharacterOysterWeapon");
    // WeaponLaserSight is a plain Component that accompanies a weapon, yet it is registered here
    // too.
    r.Register<WeaponLaserSight>("WeaponLaserSight");
    r.Register<FeedbackSet>("FeedbackSet");
}

}  // namespace

void RegisterWeaponsTypes(TypeRegistry& r) {
    r.Register<CharacterWeapon>("CharacterWeapon");
    r.Register<CharacterGunWeapon>("CharacterGunWeapon");
    r.Register<pistol>("pistol");
    // ShiningBow adds no fields to pistol; its own entry lets data tell the two apart.
    r.Register<ShiningBow>("ShiningBow");
    r.Register<CharacterShadowBallWeapon>("CharacterShadowBallWeapon");
    r.Register<MineLauncher>("MineLauncher");
    r.Register<bomb>("bomb");
    r.Register<CharacterDoubleBulletWeapon>("CharacterDoubleBulletWeapon");
    r.Register<CharacterBazookaWeapon>("CharacterBazookaWeapon");
    r.Register<CharacterRailgunWeapon>("CharacterRailgunWeapon");
    r.Register<mashion_gun>("mashion_gun");
    r.Register<Foldingfan>("Foldingfan");
    // FanWeapon, its base, has no entry in either list; its fields are reached through
    // mashion_bomb::Reflect.
    r.Register<mashion_bomb>("mashion_bomb");
    r.Register<FloatingCannon>("FloatingCannon");
    r.Register<Laser>("Laser");
    RegisterSpecialWeaponTypes(r);
}

}  // namespace arena::game
