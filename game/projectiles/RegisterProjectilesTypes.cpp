#include "game/projectiles/RegisterProjectilesTypes.h"

#include "game/projectiles/FrozenProjectile.h"
#include "game/projectiles/Projectile.h"

namespace arena::game {

void RegisterProjectilesTypes(TypeRegistry& r) {
    r.Register<Projectile>("Projectile");
    r.Register<FrozenProjectile>("FrozenProjectile");
}

}  // namespace arena::game
