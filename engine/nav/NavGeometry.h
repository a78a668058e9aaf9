#pragma once
// NavGeometry: the triangles the navigation mesh is built from, gathered from the scene's
// static solid colliders on chosen layers (or from a scene still being loaded). Boxes give their
// six faces; spheres and capsules their bounding boxes; mesh colliders their triangles, turned to
// face up (a floor authored with either winding is walkable).

#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"

#include <vector>

namespace arena {

class Collider;
class GameObject;
class World;

struct NavGeometry {
    /// x, y, z per vertex, world units.
    std::vector<float> vertices;
    /// Three vertex indices per triangle, counter-clockwise seen from the side Recast treats
    /// as the top.
    std::vector<int> triangles;
    Vector3 boundsMin{0}, boundsMax{0};
    int colliderCount = 0;

    static NavGeometry FromScene(const World& world, LayerMask layers);
    /// The same from staged trees that are about to become a scene (a background load).
    static NavGeometry FromObjects(const std::vector<GameObject*>& roots, LayerMask layers);
    static NavGeometry FromColliders(const std::vector<const Collider*>& colliders);

    void AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c);
    /// A box of half extents `half` around `centre`, turned by `rotation`.
    void AddBox(const Vector3& centre, const Vector3& half, const Quaternion& rotation);
    int triangleCount() const { return int(triangles.size() / 3); }
};

}  // namespace arena
