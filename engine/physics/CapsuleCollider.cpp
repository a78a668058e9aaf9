#include "engine/physics/CapsuleCollider.h"

#include <btBulletDynamicsCommon.h>

namespace arena {

std::unique_ptr<btCollisionShape> MakeCapsuleShape(float radius, float height) {
    radius = std::max(radius, 1e-4f);
    return std::make_unique<btCapsuleShape>(radius, std::max(height - 2 * radius, 0.0f));
}

std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape() const {
    Vector3 s = glm::abs(Scale());
    // The scale along the capsule's axis stretches its height, the other two its radius.
    int axis = int(direction);
    float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    return MakeCapsuleShape(radius * across, height * s[axis]);
}

ShapeKey CapsuleCollider::Key() const {
    Vector3 s = Scale();
    return {radius, height, float(direction), s.x, s.y, s.z, 0, 0};
}

Quaternion CapsuleCollider::ShapeRotation() const {
    // Bullet's capsule runs along Y; turn Y onto the chosen axis.
    switch (direction) {
        case CapsuleDirection::X:
            return math::AngleAxis(-90, math::kForward);
        case CapsuleDirection::Z:
            return math::AngleAxis(90, math::kRight);
        default:
            return math::Identity();
    }
}

}  // namespace arena
