#pragma once
#include "engine/physics/Collider.h"

namespace arena {

/// A sphere collider around `center`. A non-uniform scale takes its largest axis.
class SphereCollider final : public Collider {
public:
    /// Radius in world units (before scale), above 0.
    float radius = 0.5f;

    template <class V>
    void Reflect(V& v) {
        Collider::Reflect(v);
        v.Field("radius", radius).Range(0.001, 1000);
    }

    std::unique_ptr<btCollisionShape> BuildShape() const override;
    ShapeKey Key() const override;
    /// The radius after scale.
    float worldRadius() const;
};

}  // namespace arena
