#pragma once
#include "engine/physics/Collider.h"

namespace arena {

/// A capsule collider: a cylinder with round ends, along one local axis.
class CapsuleCollider final : public Collider {
public:
    /// Radius of the round ends, world units, above 0.
    float radius = 0.5f;
    /// Full height from end to end (ends included), world units; at least 2 × radius.
    float height = 2;
    /// The local axis the capsule runs along (Y by default).
    CapsuleDirection direction = CapsuleDirection::Y;

    template <class V>
    void Reflect(V& v) {
        Collider::Reflect(v);
        v.Field("radius", radius).Range(0.001, 1000);
        v.Field("height", height).Range(0, 2000);
        v.Field("direction", direction);
    }

    std::unique_ptr<btCollisionShape> BuildShape() const override;
    ShapeKey Key() const override;
    Quaternion ShapeRotation() const override;
};

/// A Y-axis Bullet capsule of a full height and radius (the height is clamped to 2 × radius).
std::unique_ptr<btCollisionShape> MakeCapsuleShape(float radius, float height);

}  // namespace arena
