/*
 * Builds a Bullet sphere whose radius is scaled by the largest absolute axis, so mirrored scales
 * count too: 0.5 at scale (1, -3, 2) becomes 1.5.
 */
#include "engine/physics/SphereCollider.h"

#include <btBulletDynamicsCommon.h>

namespace arena {

float SphereCollider::worldRadius() const {
    Vector3 s = glm::abs(Scale());
    return radius * std::max({s.x, s.y, s.z});
}

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape() const {
    return std::make_unique<btSphereShape>(std::max(worldRadius(), 1e-4f));
}

ShapeKey SphereCollider::Key() const {
    Vector3 s = Scale();
    return {radius, s.x, s.y, s.z, 0, 0, 0, 0};
}

}  // namespace arena
