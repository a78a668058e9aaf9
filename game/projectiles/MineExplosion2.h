#pragma once
// MineExplosion2: the bouncing mine shot. It flies straight and bounces off the walls on its
// bounce layers; a target it meets takes the shot's damage, the push along the flight and up,
// and an impact effect, and the shot leaves a sticky Mine on it (its fuse started on the touched
// collider) and is gone. Only the touched object itself is searched for health and mover, not
// its parents.

#include "game/projectiles/BouncingProjectile.h"

namespace arena::game {

/// A bouncing shot that hits its first target and leaves a sticky mine on it.
class MineExplosion2 : public BouncingProjectile {
public:
    /// The sticky mine it leaves (a MineAttachment on its root); optional.
    Ref<GameObject> Mine;

    template <class V>
    void Reflect(V& v) {
        BouncingProjectile::Reflect(v);
        v.Field("Mine", Mine);
    }

protected:
    void OnEnter(Collider& other) override;

private:
    void Hit(Collider& other);
};

}  // namespace arena::game
