#include "game/projectiles/RegisterProjectilesTypes.h"

#include "game/projectiles/BouncyProjectile.h"
#include "game/projectiles/FoldingFunProjectile.h"
#include "game/projectiles/FrozenProjectile.h"
#include "game/projectiles/IceAnimation.h"
#include "game/projectiles/IceSpearProjectile.h"
#include "game/projectiles/IceSpearProjectile2.h"
#include "game/projectiles/LaserProjectile.h"
#include "game/projectiles/MeleeExplosionProjectile.h"
#include "game/projectiles/Missile.h"
#include "game/projectiles/MissileLockOn.h"
#include "game/projectiles/Projectile.h"
#include "game/projectiles/ShiningBowProjectile.h"

namespace arena::game {

void RegisterProjectilesTypes(TypeRegistry& r) {
    r.Register<Projectile>("Projectile");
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
}

}  // namespace arena::game
