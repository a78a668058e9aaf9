#pragma once
// ParabolicProjectile: a shot thrown on a ballistic arc. The thrower gives it a start and an end
// point (SetParabolicPosition); it works out the launch velocity that carries it from one to
// the other in `time` seconds under the vertical acceleration `g`, and flies that arc in the
// physics step. The straight flight of the base does not run; the lifetime still counts down
// every frame, and what it meets on the way is met as by any projectile.
//
// A flight time of 0 or less would divide by zero: the arc then takes one physics step.

#include "game/projectiles/Projectile.h"

namespace arena::game {

/// A projectile that flies a ballistic arc from pointA to pointB.
class ParabolicProjectile : public Projectile {
public:
    /// Planned flight time from start to end, seconds above 0.
    float time = 1;
    /// Start and end points given by the thrower, world units.
    Vector3 pointA{0};
    Vector3 pointB{0};
    /// Vertical acceleration, units per second squared (negative is down).
    float g = -10;
    /// Whether the arc runs in the physics step.
    bool ShouldMove = true;
    /// Launch velocity, units per second, from SetParabolicPosition.
    Vector3 initSpeed{0};
    /// Velocity gravity has added so far (only y is used).
    Vector3 gravity{0};
    /// Flight time so far, seconds.
    float dTime = 0;

    template <class V>
    void Reflect(V& v) {
        Projectile::Reflect(v);
        v.Field("time", time).Range(0.001, 3600);
        v.State("pointA", pointA);
        v.State("pointB", pointB);
        v.Field("g", g).Range(-1000, 1000);
        v.Field("ShouldMove", ShouldMove);
        v.State("initSpeed", initSpeed);
        v.State("gravity", gravity);
        v.State("dTime", dTime);
        v.Op("SetParabolicPosition", &ParabolicProjectile::SetParabolicPosition);
    }

    /// Only the lifetime count: the flight is the physics step's.
    void Update() override { DestroyMeCountdown(); }
    /// One step of the arc, while ShouldMove.
    void FixedUpdate() override;
    /// Aims the arc from `startPosition` to `endPosition`.
    virtual void SetParabolicPosition(Vector3 startPosition, Vector3 endPosition);
    void Initialization() override;

    /// The arc's velocity now, units per second.
    Vector3 ArcVelocity() const { return initSpeed + gravity; }

protected:
    /// dTime and gravity forward by one physics step, and the body along the arc.
    void ArcStep();
    /// Moves by `motion` from where the projectile is now (so a parent carries it), the first
    /// collider on its target layers on the way taking the contact; false when one did.
    bool MoveBy(const Vector3& motion);
};

}  // namespace arena::game
