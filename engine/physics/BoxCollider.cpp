/*
 * Bakes the box's size and scale into a Bullet shape and its rebuild key.
 */
#include "engine/physics/BoxCollider.h"

#include <btBulletDynamicsCommon.h>

namespace arena {

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape() const {
    // Half extents, kept positive on mirrored objects: size 2 at scale -3 gives 3.
    Vector3 half = glm::abs(size * Scale()) * 0.5f;
    return std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
}

ShapeKey BoxCollider::Key() const {
    Vector3 s = Scale();
    return {size.x, size.y, size.z, s.x, s.y, s.z, 0, 0};
}

}  // namespace arena
