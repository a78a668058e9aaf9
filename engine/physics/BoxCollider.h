#pragma once
#include "engine/physics/Collider.h"

namespace arena {

/// A box collider: an oriented box around `center`.
class BoxCollider final : public Collider {
public:
    /// Edge lengths along the object's local axes, world units, each above 0.
    Vector3 size{1};

    template <class V>
    void Reflect(V& v) {
        Collider::Reflect(v);
        v.Field("size", size);
    }

    std::unique_ptr<btCollisionShape> BuildShape() const override;
    ShapeKey Key() const override;
};

}  // namespace arena
