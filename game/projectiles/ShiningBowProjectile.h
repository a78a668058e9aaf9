#pragma once
// ShiningBowProjectile: the shining bow's arrow. It passes through every target in a row and
// turns off walls (PiercingProjectile).

#include "game/projectiles/PiercingProjectile.h"

namespace arena::game {

/// The shining bow's arrow: pierces every target in a row and bounces off walls.
class ShiningBowProjectile : public PiercingProjectile {
public:
    template <class V>
    void Reflect(V& v) {
        BouncingProjectile::Reflect(v);
    }
};

}  // namespace arena::game
