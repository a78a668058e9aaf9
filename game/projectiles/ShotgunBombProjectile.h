#pragma once
// ShotgunBombProjectile: the scatter gun's bomb, a contact bomb like BombExplosion: it flies
// straight and explodes, lying flat, at the first target it meets.

#include "game/projectiles/BombExplosion.h"

namespace arena::game {

/// The scatter bomb: the same contact bomb, under its own name for the templates that use it.
class ShotgunBombProjectile : public BombExplosion {
public:
    template <class V>
    void Reflect(V& v) {
        BombExplosion::Reflect(v);
    }
};

}  // namespace arena::game
