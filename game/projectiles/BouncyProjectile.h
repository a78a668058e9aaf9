#pragma once
// BouncyProjectile: a shot that bounces off walls and ends at its first target: the ordinary
// hit (damage and push through the parent search, impact effect, removal), then the bounce step.

#include "game/projectiles/BouncingProjectile.h"

namespace arena::game {

/// Bounces off the walls on its bounce layers, ends at the first target it meets.
class BouncyProjectile : public BouncingProjectile {
public:
    template <class V>
    void Reflect(V& v) {
        BouncingProjectile::Reflect(v);
    }

protected:
    void OnEnter(Collider& other) override;
};

}  // namespace arena::game
