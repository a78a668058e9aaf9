#pragma once
// The result of a ray cast or a shape sweep.

#include "engine/core/Math.h"

namespace arena {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    /// World position where the ray (or the swept shape) touched the collider.
    Vector3 point{0};
    /// Unit surface normal at that point, facing the caster.
    Vector3 normal{0};
    /// Distance travelled from the origin to the hit, world units.
    float distance = 0;
    /// The collider hit; valid for the frame of the query (keep a Ref across frames).
    Collider* collider = nullptr;

    Transform* transform() const;
    Rigidbody* rigidbody() const;
};

/// Whether queries report trigger colliders.
enum class QueryTriggerInteraction { Ignore, Collide };

}  // namespace arena
