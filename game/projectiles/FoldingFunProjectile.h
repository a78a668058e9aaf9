#pragma once
// FoldingFunProjectile: the folding fan's blade. It passes through targets and turns off walls,
// so a blade that comes back through a target hits it again (PiercingProjectile).

#include "game/projectiles/PiercingProjectile.h"

namespace arena::game {

/// The folding fan's blade: pierces and bounces, hitting a target again on the way back.
class FoldingFunProjectile : public PiercingProjectile {
public:
    template <class V>
    void Reflect(V& v) {
        BouncingProjectile::Reflect(v);
    }
};

}  // namespace arena::game
