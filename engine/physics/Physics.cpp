/*
 * Passes gameplay's ray, overlap and sweep queries to the PhysicsWorld of the current World, which
 * is looked up again on each call. The mask and trigger choice travel in a filter that skips no
 * object. CapsuleCast first turns its two end points into the centre, rotation and height Bullet
 * wants.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

namespace arena {
namespace {

// Of adds a PhysicsWorld to a World that has none, so even reading gravity can create one.
PhysicsWorld& Current() {
    return PhysicsWorld::Of(World::Current());
}

/// Rotation that turns +Y onto `axis` (unit).
Quaternion YOnto(const Vector3& axis) {
    float d = glm::dot(math::kUp, axis);
    // Close to parallel the cross product below is almost zero and has no usable direction, so
    // both ends are answered directly; straight down is a half turn about X.
    if (d > 0.99999f) return math::Identity();
    if (d < -0.99999f) return math::AngleAxis(180, math::kRight);
    return glm::angleAxis(std::acos(d), glm::normalize(glm::cross(math::kUp, axis)));
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(const Vector3& origin, const Vector3& direction,
                                           float maxDistance, LayerMask layerMask,
                                           QueryTriggerInteraction triggers) {
    return Current().Raycast(origin, direction, maxDistance, {layerMask, triggers, nullptr});
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius,
                                              LayerMask layerMask,
                                              QueryTriggerInteraction triggers) {
    return Current().OverlapSphere(position, radius, {layerMask, triggers, nullptr});
}

std::optional<RaycastHit> Physics::CapsuleCast(const Vector3& point1, const Vector3& point2,
                                               float radius, const Vector3& direction,
                                               float maxDistance, LayerMask layerMask,
                                               QueryTriggerInteraction triggers) {
    Vector3 axis = point2 - point1;
    float length = glm::length(axis);
    Quaternion rotation = length > 1e-6f ? YOnto(axis / length) : math::Identity();
    // Bullet's capsule stands along Y around its centre, and its height leaves out the round ends.
    // Points (0,0,0) and (0,2,0) with radius 0.5 give height 2 at centre (0,1,0), reaching from y
    // -0.5 to 2.5.
    btCapsuleShape shape(std::max(radius, 1e-4f), length);
    return Current().Sweep(shape, (point1 + point2) * 0.5f, rotation, direction, maxDistance,
                           {layerMask, triggers, nullptr});
}

std::optional<RaycastHit> Physics::SphereCast(const Vector3& origin, float radius,
                                              const Vector3& direction, float maxDistance,
                                              LayerMask layerMask,
                                              QueryTriggerInteraction triggers) {
    return Current().SweepSphere(origin, std::max(radius, 1e-4f), direction, maxDistance,
                                 {layerMask, triggers, nullptr});
}

void Physics::SyncTransforms() {
    Current().SyncTransforms();
}

Vector3 Physics::gravity() {
    return Current().gravity();
}

void Physics::SetGravity(const Vector3& g) {
    Current().SetGravity(g);
}

}  // namespace arena
