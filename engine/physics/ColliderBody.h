#pragma once
// ColliderBody: the Bullet side of one enabled collider, and what was last told to Bullet so
// that each step pushes only what changed. Internal to the physics subsystem.

#include "engine/physics/Collider.h"
#include "engine/physics/ExactShapes.h"
#include "engine/physics/LayerIndex.h"

#include <btBulletDynamicsCommon.h>

#include <memory>

namespace arena {

class ColliderBody {
public:
    ColliderBody(Collider& owner, PhysicsWorld& world);
    ~ColliderBody();
    ColliderBody(const ColliderBody&) = delete;
    ColliderBody& operator=(const ColliderBody&) = delete;

    Collider& owner;
    PhysicsWorld& world;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btRigidBody> object;
    /// Where the body is for queries: its exact shape (kind None for shapes the exact tests do
    /// not cover) and its box, as of the last sync. Beside the object, which a query reads too,
    /// so that a candidate costs as few cache lines as can be.
    exact::Shape exact;
    btVector3 lo{0, 0, 0}, hi{0, 0, 0};

    // What Bullet holds now.
    BodyKind kind = BodyKind::Static;
    bool trigger = false;
    int layer = 0;
    ShapeKey key{};
    /// The Transform pose that matches the Bullet pose (pushed before, or pulled after a step).
    Vector3 syncedPosition{0};
    Quaternion syncedRotation = math::Identity();
    /// The collider's centre the pose was worked out with.
    Vector3 syncedCenter{0};
    /// The Rigidbody whose mass this object carries (dynamic bodies only).
    Rigidbody* carrier = nullptr;
    /// The Rigidbody over this collider when it was built, and whether it was kinematic: a
    /// change of either means a rebuild. `dirty` asks for that check when bodies come and go.
    Rigidbody* rigidbody = nullptr;
    bool builtKinematic = false;
    bool dirty = false;
    /// The collider's bounciness and friction as Bullet holds them.
    float bounciness = 0, friction = 0;
    /// The object's scale when the shape was built (sizes are baked with it).
    Vector3 scale{1};
    /// Velocity going into the last step: what a collision reports, not what the solver left.
    btVector3 incomingVelocity{0, 0, 0};

    /// Its place in the world's LayerIndex, and in the world's list of colliders.
    IndexEntry entry;
    std::uint32_t colliderSlot = 0;

    /// Builds shape and object for the collider's current settings (not yet in the world).
    void Build();
    /// Works out `exact`, `lo` and `hi` again for the Bullet object's pose.
    void Place();
    /// The Bullet pose for a Transform pose.
    btTransform PoseFor(const Vector3& position, const Quaternion& rotation) const;
    /// The Transform pose for the Bullet pose.
    void TransformFor(const btTransform& pose, Vector3& position, Quaternion& rotation) const;
    /// Whether the trigger flag, layer or shape differ from what Bullet holds.
    bool Stale() const;

private:
    void ApplyFlags();
};

inline btVector3 ToBt(const Vector3& v) {
    return {v.x, v.y, v.z};
}
inline Vector3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quaternion FromBt(const btQuaternion& q) {
    return Quaternion(q.w(), q.x(), q.y(), q.z());
}
inline ColliderBody* BodyOf(const btCollisionObject* o) {
    return static_cast<ColliderBody*>(o->getUserPointer());
}

}  // namespace arena
