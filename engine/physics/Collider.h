#pragma once
// Collider: the base of every physics shape on an object. A collider is solid, or a trigger that
// reports overlaps (enter, stay, exit) and lets everything pass through.
//
// Each enabled collider is one Bullet object. It is static unless a Rigidbody sits on its object
// or an ancestor: the first enabled collider of an object with a dynamic Rigidbody carries that
// body's mass; every other collider under a Rigidbody follows its Transform as a kinematic
// object. Two static colliders never meet, so a trigger needs a body (or a character
// controller) on one side to report anything.
//
// Settings changed at run time (isTrigger, the shape, the object's layer) take effect at the
// next physics step.

#include "engine/core/Core.h"
#include "engine/physics/Collision.h"

#include <array>
#include <memory>

class btCollisionShape;

namespace arena {

class ColliderBody;
class PhysicsWorld;
class Rigidbody;

/// How the physics step treats a collider's Bullet object.
enum class BodyKind : std::uint8_t { Static, Kinematic, Dynamic };

/// The shape parameters of a collider; a change means the Bullet shape is rebuilt.
using ShapeKey = std::array<float, 8>;

/// Base of BoxCollider, SphereCollider, CapsuleCollider, MeshCollider and CharacterController.
class Collider : public Component {
public:
    /// Centre of the shape in the object's local space, world units.
    Vector3 center{0};
    /// A trigger reports overlaps and stops nothing.
    bool isTrigger = false;
    /// How much of the speed a bounce keeps, 0 to 1 (the average of the two colliders counts).
    float bounciness = 0;
    /// Sliding friction, 0 (ice) to 1 (the average of the two colliders counts).
    float friction = 0.6f;

    Collider();
    ~Collider() override;

    template <class V>
    void Reflect(V& v) {
        v.Field("center", center);
        v.Field("isTrigger", isTrigger);
        v.Field("bounciness", bounciness).Range(0, 1);
        v.Field("friction", friction).Range(0, 1);
    }

    /// The Rigidbody on this object or the nearest ancestor, or null.
    Rigidbody* attachedRigidbody() const;
    /// World centre of the shape.
    Vector3 worldCenter() const;
    /// Enabled and on an active object, so present in the physics world.
    bool inPhysics() const { return body_ != nullptr; }

    void OnEnable() override;
    void OnDisable() override;

    // ---- used by the physics world -------------------------------------------------------
    /// A new Bullet shape for the current settings, sizes already scaled by the object's scale.
    virtual std::unique_ptr<btCollisionShape> BuildShape() const = 0;
    /// The settings BuildShape reads; the world rebuilds the shape when they change.
    virtual ShapeKey Key() const = 0;
    /// Rotation of the Bullet shape inside the object (capsules along X or Z turn Y there).
    virtual Quaternion ShapeRotation() const { return math::Identity(); }
    /// Whether the shape turns with the object (a character controller stays upright).
    virtual bool followsRotation() const { return true; }
    /// What this collider is for the step: static, kinematic or dynamic.
    virtual BodyKind Kind() const;
    ColliderBody* body() const { return body_.get(); }

protected:
    /// The object's scale, for baking into shape sizes.
    Vector3 Scale() const;

private:
    friend class PhysicsWorld;
    std::unique_ptr<ColliderBody> body_;
};

/// Which local axis a capsule runs along.
enum class CapsuleDirection { X = 0, Y = 1, Z = 2 };

template <>
struct EnumNames<CapsuleDirection> {
    static constexpr std::array<const char*, 3> names{"X", "Y", "Z"};
};

}  // namespace arena
