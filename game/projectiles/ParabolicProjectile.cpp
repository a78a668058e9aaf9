/*
 * Solves for a launch velocity once, then advances the flight in physics steps. MoveBy sweeps each
 * step and passes a contact to the virtual OnTriggerEnter, so a derived class decides what a hit
 * does.
 */
#include "game/projectiles/ParabolicProjectile.h"

#include "engine/physics/Physics.h"

#include <algorithm>

namespace arena::game {

void ParabolicProjectile::Initialization() {
    Projectile::Initialization();
    gravity = Vector3(0);
}

void ParabolicProjectile::SetParabolicPosition(Vector3 startPosition, Vector3 endPosition) {
    pointA = startPosition;
    pointB = endPosition;
    // A flight time of 0 would put NaN into every position: the arc takes one step instead.
    const float t = time > 0 ? time : Time::FixedDeltaTime();
    const Vector3 d = endPosition - startPosition;
    // The y term cancels the drop gravity adds over the flight. For d = (10, 0, 0), t = 1 and g =
    // -10 the launch is (10, 5, 0).
    initSpeed = {d.x / t, d.y / t + t * (-0.5f * g), d.z / t};
}

void ParabolicProjectile::FixedUpdate() {
    if (ShouldMove) ArcStep();
}

void ParabolicProjectile::ArcStep() {
    const float dt = Time::DeltaTime();
    dTime += dt;
    // Computed from the total flight time rather than added up, so ArcVelocity depends only on
    // initSpeed and dTime.
    gravity.y = g * dTime;
    MoveBy(ArcVelocity() * dt);
}

bool ParabolicProjectile::MoveBy(const Vector3& motion) {
    if (spent() || !_rigidbody) return false;
    const Vector3 from = transform().position();
    const float length = math::Magnitude(motion);
    if (length > 0) {
        auto hit = Physics::SphereCast(from, Radius(), motion, length, targetLayerMask,
                                       QueryTriggerInteraction::Collide);
        if (hit && hit->collider && &hit->collider->gameObject() != &gameObject()) {
            transform().SetPosition(from + motion / length * hit->distance);
            OnTriggerEnter(*hit->collider);
            return false;
        }
    }
    transform().SetPosition(from + motion);
    return true;
}

}  // namespace arena::game
