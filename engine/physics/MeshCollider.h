#pragma once
#include "engine/physics/Collider.h"

#include <vector>

namespace arena {

/// A static collider made of triangles in the object's local space: floors, ramps, level
/// geometry. It is never simulated (a Rigidbody on its object leaves it kinematic) and it is
/// only ever solid against other shapes, not against another mesh.
class MeshCollider final : public Collider {
public:
    /// Vertex positions in the object's local space, world units.
    std::vector<Vector3> vertices;
    /// Three vertex indices per triangle, counter-clockwise seen from the front.
    std::vector<int> triangles;

    template <class V>
    void Reflect(V& v) {
        Collider::Reflect(v);
        v.Field("vertices", vertices);
        v.Field("triangles", triangles).Range(0, 1000000);
    }

    /// Replaces the triangles (a render mesh hands its vertices and indices here); takes
    /// effect at the next physics step.
    void SetMesh(std::vector<Vector3> newVertices, std::vector<int> newTriangles);
    /// Triangles whose three indices are all in range; the rest are ignored.
    std::size_t validTriangleCount() const;

    std::unique_ptr<btCollisionShape> BuildShape() const override;
    ShapeKey Key() const override;
    BodyKind Kind() const override;

private:
    /// Bumped by SetMesh so the shape is rebuilt.
    int version_ = 0;
};

}  // namespace arena
