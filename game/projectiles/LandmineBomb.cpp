/*
 * Sets the damage just before the inherited blast, so it replaces any earlier value.
 */
#include "game/projectiles/LandmineBomb.h"

namespace arena::game {

void LandmineBomb::Explode() {
    SetDamage(kDamage);
    ParabolicBombProjectile::Explode();
}

}  // namespace arena::game
