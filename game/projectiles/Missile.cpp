/*
 * Steers by setting the body's velocities every physics step and resolves solid hits. Start caches
 * the body, and until then FixedUpdate does nothing. SetDirection aims the transform, whose
 * forward axis then drives the flight.
 */
#include "game/projectiles/Missile.h"

#include "engine/core/Log.h"
#include "engine/physics/Collision.h"
#include "game/health/CharacterHealth.h"

namespace arena::game {

void Missile::Start() {
    if (!MissileTarget) Log::Debug("set the missile target");
    MissileRgb = GetComponent<Rigidbody>();
}

void Missile::SetTarget(Transform* followTarget) {
    MissileTarget = followTarget;
}

void Missile::SetDirection(Vector3 newDirection) {
    direction = newDirection;
    const Vector3 up = projectileEffect ? projectileEffect->transform().up() : math::kUp;
    // A near-zero direction has no heading to look along, so the old rotation stays.
    if (math::Magnitude(newDirection) > 1e-6f)
        transform().SetRotation(math::LookRotation(newDirection, up));
}

void Missile::FixedUpdate() {
    Rigidbody* body = MissileRgb.Get();
    if (!body) return;
    Vector3 nose = transform().forward();
    nose.y = 0;
    nose = math::Normalized(nose);
    float turn = 0;
    if (Transform* target = MissileTarget.Get()) {
        Vector3 to = target->position() - body->position();
        to.y = 0;
        // For level unit vectors the cross product's y is the sine of the angle to the target.
        // With turnSpeed 3, a target 90 degrees aside gives 3 rad/s, one 30 degrees aside 1.5, and
        // one dead ahead 0.
        turn = glm::cross(nose, math::Normalized(to)).y * turnSpeed;
    }
    body->angularVelocity = {0, turn, 0};
    body->velocity = nose * missileFlySpeed;
}

void Missile::OnCollisionEnter(const Collision& collision) {
    SetDamage(damage);
    if (spent() || !collision.gameObject) return;
    // A hit on a child collider of the figure counts as a hit on the figure.
    auto* health = collision.gameObject->GetComponentInParent<CharacterHealth>();
    GameObject& figure = health ? health->gameObject() : *collision.gameObject;
    if (!figure.CompareTag(targetTag) && !collision.gameObject->CompareTag(targetTag)) return;
    if (Rigidbody* other = collision.rigidbody)
        other->AddForceAtPosition(math::Normalized(direction), other->position());
    // A tagged object without health gets the shove but does not use up the missile.
    if (!health) return;
    health->OnDamageFrom(damage, source);
    Remove();
}

}  // namespace arena::game
