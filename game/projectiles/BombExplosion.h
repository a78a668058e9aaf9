#pragma once
// BombExplosion: a bomb that flies straight and explodes at the first target it meets, its blast
// lying flat. If its lifetime runs out first it is gone without a blast.

#include "game/projectiles/Projectile.h"

namespace arena::game {

/// A straight shot that explodes on its first target.
class BombExplosion : public Projectile {
public:
    /// The explosion template; its Projectile takes the bomb's damage.
    Ref<GameObject> Explosion;

    template <class V>
    void Reflect(V& v) {
        Projectile::Reflect(v);
        v.Field("Explosion", Explosion);
    }

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace arena::game
