/*
 * Buffers what game code asks of a body and hands it to Bullet at the physics step. Moves and
 * forces wait in pending fields: ApplyPendingMove puts the moves on the Transform, and PushTo
 * sends settings, changed velocities and forces to the btRigidBody. PullFrom then reads the
 * resulting velocities back. The synced velocities hold what was last exchanged with Bullet, which
 * is how PushTo notices that game code wrote a new one.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/ColliderBody.h"
#include "engine/physics/PhysicsWorld.h"

#include <cmath>

namespace arena {

Vector3 Rigidbody::position() const {
    return transform().position();
}
Quaternion Rigidbody::rotation() const {
    return transform().rotation();
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Of(World::Current()).Add(*this);
}

void Rigidbody::OnDisable() {
    // Finding no physics world is allowed here: there is then nothing to leave.
    if (auto* w = World::Current().FindSystem<PhysicsWorld>()) w->Remove(*this);
}

namespace {

/// A NaN or infinity handed to a body would poison Bullet's tree for every other object.
bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Returns true when the value must be dropped, so callers can use it as a guard.
bool Refused(bool ok, const Component& c, const char* what) {
    if (!ok) Log::Warning("{}: {} ignored, it is not a finite value", c.gameObject().Path(), what);
    return !ok;
}

}  // namespace

void Rigidbody::MovePosition(const Vector3& p) {
    if (!Refused(Finite(p), *this, "MovePosition")) pendingPosition_ = p;
}

void Rigidbody::MoveRotation(const Quaternion& r) {
    // A quaternion of almost no length has no direction, and normalizing it would divide by nearly
    // zero.
    bool ok = std::isfinite(r.w) && Finite(Vector3(r.x, r.y, r.z)) && glm::length(r) > 1e-6f;
    if (!Refused(ok, *this, "MoveRotation")) pendingRotation_ = glm::normalize(r);
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (Refused(Finite(force), *this, "AddForce")) return;
    switch (mode) {
        case ForceMode::Force:
            pendingForce_ += force;
            break;
        case ForceMode::Acceleration:
            // Mass is read at the call: an acceleration of 2 on a mass of 5 queues a force of 10,
            // even if the mass changes before the step.
            pendingForce_ += force * mass;
            break;
        case ForceMode::Impulse:
            pendingImpulse_ += force;
            break;
        case ForceMode::VelocityChange:
            pendingImpulse_ += force * mass;
            break;
    }
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (Refused(Finite(torque), *this, "AddTorque")) return;
    bool impulse = mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
    (impulse ? pendingAngularImpulse_ : pendingTorque_) += torque;
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& point, ForceMode mode) {
    AddForce(force, mode);
    Collider* c = GetComponent<Collider>();
    Vector3 centre = c ? c->worldCenter() : position();
    // The lever arm runs from the collider's centre, or the object's position without one. A force
    // of (0, 0, 1) applied 2 units along +X gives a torque of (0, -2, 0).
    AddTorque(glm::cross(point - centre, force), mode);
}

void Rigidbody::AddExplosionForce(float explosionForce, const Vector3& explosionPosition,
                                  float explosionRadius, float upwardsModifier, ForceMode mode) {
    Collider* c = GetComponent<Collider>();
    Vector3 centre = c ? c->worldCenter() : position();
    // Only the direction uses the lowered centre; range and falloff keep the real one. With the
    // explosion at the origin, the body at (3, 0, 0), a modifier of 4 and a radius of 6, the push
    // points along (0.6, 0.8, 0) at half strength, as 1 - 3 / 6 = 0.5.
    Vector3 from = explosionPosition - Vector3(0, upwardsModifier, 0);
    Vector3 away = centre - from;
    float distance = glm::length(explosionPosition - centre);
    if (explosionRadius > 0 && distance > explosionRadius) return;
    // This tests the lowered centre, so with a positive modifier a body exactly on the explosion
    // is still pushed, straight up at full force.
    if (glm::length(away) < 1e-6f) return;
    float falloff = explosionRadius > 0 ? 1 - distance / explosionRadius : 1;
    AddForce(glm::normalize(away) * (explosionForce * falloff), mode);
}

void Rigidbody::WakeUp() {
    if (Collider* c = GetComponent<Collider>(); c && c->body()) c->body()->object->activate(true);
}

void Rigidbody::ApplyPendingMove() {
    if (pendingPosition_ && pendingRotation_)
        transform().SetPositionAndRotation(*pendingPosition_, *pendingRotation_);
    else if (pendingPosition_)
        transform().SetPosition(*pendingPosition_);
    else if (pendingRotation_)
        transform().SetRotation(*pendingRotation_);
    // Cleared so that one request moves the body once.
    pendingPosition_.reset();
    pendingRotation_.reset();
    if (isKinematic) EndStep();  // forces do nothing to a kinematic body
}

void Rigidbody::PushTo(ColliderBody& body, bool fresh) {
    btRigidBody& o = *body.object;
    // The velocities are public fields, so a NaN can arrive without passing through Refused; the
    // last exchanged value replaces it before it reaches Bullet.
    if (!Finite(velocity)) velocity = syncedVelocity_;
    if (!Finite(angularVelocity)) angularVelocity = syncedAngularVelocity_;
    PushSettings(o, body);
    // Sent only on a change, since activating the body at each step would keep it from ever
    // falling asleep.
    if (fresh || velocity != syncedVelocity_) o.setLinearVelocity(ToBt(velocity)), o.activate(true);
    if (fresh || angularVelocity != syncedAngularVelocity_)
        o.setAngularVelocity(ToBt(angularVelocity)), o.activate(true);
    syncedVelocity_ = velocity;
    syncedAngularVelocity_ = angularVelocity;
    // Must follow the velocities: an impulse changes Bullet's velocity at once, and setting the
    // velocity afterwards would overwrite it.
    PushForces(o);
}

void Rigidbody::PushSettings(btRigidBody& o, const ColliderBody& body) {
    // Bullet treats a mass of 0 as a static body, and 1 / m below needs a divisor above 0.
    float m = std::max(mass, 1e-4f);
    if (o.getInvMass() != 1 / m) {
        btVector3 inertia(0, 0, 0);
        body.shape->calculateLocalInertia(m, inertia);
        o.setMassProps(m, inertia);
        o.updateInertiaTensor();
    }
    // Damping per second as a fraction kept: drag d keeps e^-d of the speed each second.
    o.setDamping(1 - std::exp(-std::max(drag, 0.0f)), 1 - std::exp(-std::max(angularDrag, 0.0f)));
    o.setGravity(useGravity ? body.world.bullet().getGravity() : btVector3(0, 0, 0));
    bool ccd = collisionDetectionMode != CollisionDetectionMode::Discrete;
    btVector3 centre;
    btScalar r = 0;
    body.shape->getBoundingSphere(centre, r);
    // Bullet sweeps a body only when it moves farther than the threshold in one step, and a
    // threshold of 0 turns this off. A bounding radius of 1 gives a threshold and a swept sphere
    // of 0.5. The modes other than Discrete are treated alike.
    o.setCcdMotionThreshold(ccd ? r * 0.5f : 0);
    o.setCcdSweptSphereRadius(ccd ? r * 0.5f : 0);
}

void Rigidbody::PushForces(btRigidBody& o) {
    Vector3 zero(0);
    // Leaving early keeps the activate below from waking a resting body when nothing pushes it.
    if (pendingForce_ == zero && pendingImpulse_ == zero && pendingTorque_ == zero &&
        pendingAngularImpulse_ == zero)
        return;
    o.applyCentralForce(ToBt(pendingForce_));
    o.applyCentralImpulse(ToBt(pendingImpulse_));
    o.applyTorque(ToBt(pendingTorque_));
    o.applyTorqueImpulse(ToBt(pendingAngularImpulse_));
    o.activate(true);
    // Without this the same forces would be applied again at the next step.
    EndStep();
}

void Rigidbody::PullFrom(const ColliderBody& body) {
    // Both copies are set together, so the next PushTo sees a difference only if the field is
    // written in between.
    velocity = syncedVelocity_ = FromBt(body.object->getLinearVelocity());
    angularVelocity = syncedAngularVelocity_ = FromBt(body.object->getAngularVelocity());
}

void Rigidbody::EndStep() {
    pendingForce_ = pendingImpulse_ = pendingTorque_ = pendingAngularImpulse_ = Vector3(0);
}

}  // namespace arena
