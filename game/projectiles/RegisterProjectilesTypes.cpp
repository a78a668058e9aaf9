/*
 * Ties each projectile component type to the name that data uses for it. The public function
 * registers twelve types itself and hands the other sixteen to a local helper. A new type needs
 * both its include and a Register line here.
 */
#include "game/projectiles/RegisterProjectilesTypes.h"

#include "game/projectiles/BlackHole.h"
#include "game/projectiles/BombExplosion.h"
#include "game/projectiles/BouncyProjectile.h"
#include "game/projectiles/ExplosionEffect.h"
#include "game/projectiles/FoldingFunProjectile.h"
#include "game/projectiles/FrozenProjectile.h"
#include "game/projectiles/IceAnimation.h"
#include "game/projectiles/IceSpearProjectile.h"
#include "game/projectiles/IceSpearProjectile2.h"
#include "game/projectiles/LandmineBomb.h"
#include "game/projectiles/LandmineProjectile.h"
#include "game/projectiles/LaserProjectile.h"
#include "game/projectiles/MeleeExplosionProjectile.h"
#include "game/projectiles/MineAttachment.h"
#include "game/projectiles/MineExplosion.h"
#include "game/projectiles/MineExplosion2.h"
#include "game/projectiles/Missile.h"
#include "game/projectiles/MissileLockOn.h"
#include "game/projectiles/ParabolicBombProjectile.h"
#include "game/projectiles/ParabolicProjectile.h"
#include "game/projectiles/PoisonProjectile.h"
#include "game/projectiles/Posion_Destroy.h"
#include "game/projectiles/Projectile.h"
#include "game/projectiles/ShadowBallProjectile.h"
#include "game/projectiles/ShiningBowProjectile.h"
#include "game/projectiles/ShotgunBombProjectile.h"
#include "game/projectiles/SpeedUpBombProjectile.h"
#include "game/projectiles/SuctionEffect.h"

namespace arena::game {

namespace {

/// The explosive, area and special kinds.
void RegisterExplosiveTypes(TypeRegistry& r) {
    // Nothing ties the string to the template argument at compile time, so a mismatched pair would
    // still build. Check both halves when copying a line.
    r.Register<ParabolicProjectile>("ParabolicProjectile");
    r.Register<ParabolicBombProjectile>("ParabolicBombProjectile");
    r.Register<LandmineProjectile>("LandmineProjectile");
    r.Register<LandmineBomb>("LandmineBomb");
    r.Register<ShadowBallProjectile>("ShadowBallProjectile");
    r.Register<BombExplosion>("BombExplosion");
    // Behaves as BombExplosion does, but needs its own entry because templates refer to it by this
    // name.
    r.Register<ShotgunBombProjectile>("ShotgunBombProjectile");
    r.Register<SpeedUpBombProjectile>("SpeedUpBombProjectile");
    r.Register<ExplosionEffect>("ExplosionEffect");
    r.Register<SuctionEffect>("SuctionEffect");
    r.Register<MineExplosion>("MineExplosion");
    r.Register<MineExplosion2>("MineExplosion2");
    r.Register<MineAttachment>("MineAttachment");
    r.Register<PoisonProjectile>("PoisonProjectile");
    // The string repeats the class name's spelling exactly; changing it here alone would break
    // data that uses the name.
    r.Register<Posion_Destroy>("Posion_Destroy");
    r.Register<BlackHole>("BlackHole");
}

}  // namespace

void RegisterProjectilesTypes(TypeRegistry& r) {
    // The base is registered as a type in its own right, since it is a complete straight shot
    // without any subclass.
    r.Register<Projectile>("Projectile");
    // Its direct base, PiercingProjectile, has no entry here; it only supplies the shared hit
    // handling.
    r.Register<ShiningBowProjectile>("ShiningBowProjectile");
    r.Register<FoldingFunProjectile>("FoldingFunProjectile");
    r.Register<BouncyProjectile>("BouncyProjectile");
    r.Register<LaserProjectile>("LaserProjectile");
    r.Register<MeleeExplosionProjectile>("MeleeExplosionProjectile");
    r.Register<Missile>("Missile");
    r.Register<MissileLockOn>("MissileLockOn");
    r.Register<FrozenProjectile>("FrozenProjectile");
    r.Register<IceSpearProjectile>("IceSpearProjectile");
    r.Register<IceSpearProjectile2>("IceSpearProjectile2");
    r.Register<IceAnimation>("IceAnimation");
    // The helper is local to this source file, so this call is the only way its types get
    // registered.
    RegisterExplosiveTypes(r);
}

}  // namespace arena::game
