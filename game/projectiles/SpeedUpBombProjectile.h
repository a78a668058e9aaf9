#pragma once
// SpeedUpBombProjectile: a rocket. It leaves at startSpeed and speeds up to targetSpeed over
// intervalTime seconds, its speed the straight climb from one to the other scaled by
// speedUpCurve at the fraction of the climb (a curve of constant 1 climbs evenly; the default,
// flat at 0, stops it dead, so templates give their own). It explodes at the first target it
// meets; if its lifetime runs out first it is gone without a blast. An intervalTime of 0 or less
// is a climb done at once (no division by zero).

#include "engine/core/AnimationCurve.h"
#include "game/projectiles/Projectile.h"

namespace arena::game {

/// A straight shot that accelerates and explodes on its first target.
class SpeedUpBombProjectile : public Projectile {
public:
    /// Speed at launch and at the end of the climb, units per second.
    float startSpeed = 5;
    float targetSpeed = 50;
    /// Game seconds the climb takes, above 0.
    float intervalTime = 0.25f;
    /// Scales the speed over the climb, read at 0..1.
    AnimationCurve speedUpCurve = AnimationCurve::Constant(0, 1, 0);
    /// The explosion template; its Projectile takes the bomb's damage.
    Ref<GameObject> Explosion;
    /// Game seconds climbed so far.
    float timer = 0;

    template <class V>
    void Reflect(V& v) {
        Projectile::Reflect(v);
        v.Field("startSpeed", startSpeed).Range(-10000, 10000);
        v.Field("targetSpeed", targetSpeed).Range(-10000, 10000);
        v.Field("intervalTime", intervalTime).Range(0.001, 3600);
        v.Field("speedUpCurve", speedUpCurve);
        v.Field("Explosion", Explosion);
        v.State("timer", timer);
    }

    void Initialization() override;
    /// The flight, the lifetime, then the climb.
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

protected:
    /// One frame of the climb.
    virtual void SpeedUp();
};

}  // namespace arena::game
