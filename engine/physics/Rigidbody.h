#pragma once
// Rigidbody: makes an object's colliders move by physics. Dynamic bodies fall, bounce and take
// forces; kinematic bodies move only where MovePosition sends them, at the next physics step.
//
// Settings and velocities may be changed at any time; the next step hands them to Bullet and,
// after the step, velocity and angularVelocity read what Bullet made of them.

#include "engine/core/Core.h"

#include <array>
#include <optional>

class btRigidBody;

namespace arena {

class ColliderBody;

/// How a dynamic body is kept from passing through thin colliders at speed.
enum class CollisionDetectionMode {
    Discrete,
    Continuous,
    ContinuousDynamic,
    ContinuousSpeculative
};

template <>
struct EnumNames<CollisionDetectionMode> {
    static constexpr std::array<const char*, 4> names{"Discrete", "Continuous", "ContinuousDynamic",
                                                      "ContinuousSpeculative"};
};

/// How AddForce reads its vector: a force over the step, an impulse, or a change of velocity.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

class Rigidbody final : public Component {
public:
    /// Mass in kilograms, above 0.
    float mass = 1;
    /// Linear damping per second, 0 or more.
    float drag = 0;
    /// Angular damping per second, 0 or more.
    float angularDrag = 0.05f;
    /// Whether gravity (the physics world's, -9.81 on Y by default) pulls the body.
    bool useGravity = true;
    /// Moved only by MovePosition and MoveRotation; forces and gravity do nothing.
    bool isKinematic = false;
    /// Linear velocity, units per second (dynamic bodies).
    Vector3 velocity{0};
    /// Angular velocity, radians per second about each world axis (dynamic bodies).
    Vector3 angularVelocity{0};
    /// Discrete, or continuous for fast bodies that must not tunnel.
    CollisionDetectionMode collisionDetectionMode = CollisionDetectionMode::Discrete;

    template <class V>
    void Reflect(V& v) {
        v.Field("mass", mass).Range(0.0001, 1000000);
        v.Field("drag", drag).Range(0, 1000);
        v.Field("angularDrag", angularDrag).Range(0, 1000);
        v.Field("useGravity", useGravity);
        v.Field("isKinematic", isKinematic);
        v.State("velocity", velocity);
        v.State("angularVelocity", angularVelocity);
        v.Field("collisionDetectionMode", collisionDetectionMode);
        v.Op("WakeUp", &Rigidbody::WakeUp);
    }

    /// World position of the body (its object's position).
    Vector3 position() const;
    Quaternion rotation() const;

    /// Moves the body to `position` at the next physics step; the last request of a frame wins.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);
    /// Pushes the body at its centre; the push acts in the next physics step.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    /// Pushes the body at a world point, which also spins it.
    void AddForceAtPosition(const Vector3& force, const Vector3& point,
                            ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    /// A push away from `explosionPosition`, falling off linearly to nothing at
    /// `explosionRadius` (0: no fall-off); `upwardsModifier` lowers the centre to lift the body.
    /// A body at the centre itself has no direction to go and is not pushed.
    void AddExplosionForce(float explosionForce, const Vector3& explosionPosition,
                           float explosionRadius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;

    // ---- used by the physics world -------------------------------------------------------
    /// Carries out a pending MovePosition/MoveRotation on the Transform.
    void ApplyPendingMove();
    /// Hands settings, changed velocities and pending forces to the Bullet body (everything
    /// when the body is `fresh`ly built).
    void PushTo(ColliderBody& body, bool fresh);
    /// Reads velocities back after a step.
    void PullFrom(const ColliderBody& body);
    /// Drops pending forces (taken by Bullet, or ignored by a kinematic body).
    void EndStep();

private:
    friend class PhysicsWorld;
    void PushSettings(btRigidBody& o, const ColliderBody& body);
    void PushForces(btRigidBody& o);

    std::optional<Vector3> pendingPosition_;
    std::optional<Quaternion> pendingRotation_;
    Vector3 pendingForce_{0}, pendingImpulse_{0}, pendingTorque_{0}, pendingAngularImpulse_{0};
    // What Bullet was last given or reported, so a changed field is noticed.
    Vector3 syncedVelocity_{0}, syncedAngularVelocity_{0};
    // The physics world's bookkeeping: this body's place in its list of bodies (one past the
    // index; 0 while not in it), and how many colliders' bodies name it as theirs.
    std::uint32_t bodySlot_ = 0;
    std::uint32_t holders_ = 0;
};

}  // namespace arena
