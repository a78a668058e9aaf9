#include "game/projectiles/RegisterProjectilesTypes.h"

#include "game/projectiles/Projectile.h"

namespace arena::game {

void RegisterProjectilesTypes(TypeRegistry& r) {
    r.Register<Projectile>("Projectile");
}

}  // namespace arena::game
