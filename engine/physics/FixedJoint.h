#pragma once
// FixedJoint: holds this object's body at its present offset from `connectedBody` (or from the
// world when that is null). The two bodies no longer collide with each other.
//
// A dynamic body is held by a Bullet constraint, so forces on either side carry through. A body
// the solver does not drive (kinematic, or no Rigidbody at all) simply follows the connected
// body's pose at every physics step, which is how a sticky mine rides on its target.

#include "engine/core/Core.h"

#include <memory>

class btTypedConstraint;
class btRigidBody;

namespace arena {

class Rigidbody;

class FixedJoint final : public Component {
public:
    /// The body this one is fixed to; null fixes it to its place in the world.
    Ref<Rigidbody> connectedBody;
    /// Keep the two bodies from colliding with each other.
    bool enableCollision = false;

    FixedJoint();
    ~FixedJoint() override;

    template <class V>
    void Reflect(V& v) {
        v.Field("connectedBody", connectedBody);
        v.Field("enableCollision", enableCollision);
    }

    void OnEnable() override;
    void OnDisable() override;

    /// Before each step, ahead of the Transform sync: a follower takes its place.
    void Carry();
    /// Before each step, after the sync: the Bullet constraint is built or rebuilt as needed.
    void Bind();
    /// Whether the Bullet constraint holds `body`.
    bool Uses(const btRigidBody* body) const {
        return body && (body == builtOwn_ || body == builtOther_);
    }
    /// Drops the Bullet constraint (the world is going away or a body was rebuilt).
    void Release();

private:
    bool Follows() const;
    void Capture();
    void BuildConstraint(btRigidBody* own, btRigidBody* other);
    void SetIgnore(bool ignore);
    static bool StillBuilt(const btRigidBody* body);

    std::unique_ptr<btTypedConstraint> constraint_;
    btRigidBody* builtOwn_ = nullptr;
    btRigidBody* builtOther_ = nullptr;
    btRigidBody* ignoredOwn_ = nullptr;
    btRigidBody* ignoredOther_ = nullptr;
    ObjectId capturedTarget_{};
    bool captured_ = false;
    /// This object's pose in the connected body's frame, captured when the joint formed.
    Vector3 offsetPosition_{0};
    Quaternion offsetRotation_ = math::Identity();
};

}  // namespace arena
