#pragma once
// ShadowBallProjectile: the shadow ball. It is a ballistic projectile that does not arc: in the
// physics step it flies straight along its direction. The first target it meets, or the end of
// its lifetime, bursts it: an explosion where it is and a black hole 2 units above, once. Two
// colliders of one target entering in the same step, or a hit in the frame its lifetime ends,
// still make one burst.

#include "game/projectiles/ParabolicProjectile.h"

namespace arena::game {

/// A straight-flying ball that bursts into an explosion and a black hole.
class ShadowBallProjectile : public ParabolicProjectile {
public:
    /// How far above the ball the black hole opens, world units.
    static constexpr float kBlackHoleHeight = 2;

    /// The explosion template; its Projectile takes the ball's damage.
    Ref<GameObject> Explosion;
    /// The black hole template (a BlackHole on its root).
    Ref<GameObject> BlackHole;
    /// The ball's own collider.
    Ref<Collider> _collider;
    /// Set once the ball has burst.
    bool _trigger2 = false;

    template <class V>
    void Reflect(V& v) {
        ParabolicProjectile::Reflect(v);
        v.Field("Explosion", Explosion);
        v.Field("BlackHole", BlackHole);
        v.State("_collider", _collider);
        v.State("_trigger2", _trigger2);
    }

    void Initialization() override;
    /// Straight flight, while ShouldMove.
    void FixedUpdate() override;
    void DestroyMeCountdown() override;
    void OnTriggerEnter(Collider& other) override;

private:
    /// The explosion and the black hole, and the ball's removal; only the first time.
    void Burst();
};

}  // namespace arena::game
