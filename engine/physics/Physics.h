#pragma once
// Physics: the queries gameplay asks of the physics world of the current World.
//
// Queries see every enabled collider where the last physics step (or SyncTransforms) left it;
// colliders switched on since (with the settings they were given since) and character
// controllers moved since are seen as they are now. Objects moved by writing their Transform
// are seen after the next step, and so are changed trigger flags and layers.
//
// Results are deterministic: the nearest hit wins, ties go to the collider created first, and
// lists come in the order the colliders were created.

#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

#include <limits>
#include <optional>
#include <vector>

namespace arena {

class Collider;

class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    /// The first collider along the ray within `maxDistance` (unlimited by default).
    static std::optional<RaycastHit> Raycast(
        const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
        LayerMask layerMask = kDefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    /// Every collider touching the sphere, in the order the colliders were created.
    static std::vector<Collider*> OverlapSphere(
        const Vector3& position, float radius, LayerMask layerMask = LayerMask::Everything(),
        QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    /// Sweeps a capsule (the centres of its two end spheres and its radius) along `direction`
    /// and reports the first collider it would touch; `distance` is how far it got.
    static std::optional<RaycastHit> CapsuleCast(
        const Vector3& point1, const Vector3& point2, float radius, const Vector3& direction,
        float maxDistance = kInfinity, LayerMask layerMask = kDefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    /// The same for a sphere.
    static std::optional<RaycastHit> SphereCast(
        const Vector3& origin, float radius, const Vector3& direction,
        float maxDistance = kInfinity, LayerMask layerMask = kDefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    /// Pushes every Transform change to the physics world now instead of at the next step.
    static void SyncTransforms();

    /// Gravity of the current world, units per second squared.
    static Vector3 gravity();
    static void SetGravity(const Vector3& g);
};

}  // namespace arena
