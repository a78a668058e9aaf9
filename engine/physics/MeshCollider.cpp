/*
 * Turns a list of vertices and triangle indices into a Bullet triangle shape. BuildShape scales
 * the vertices, leaves out triangles that name a missing vertex and hands back a shape that owns
 * its mesh. Key gathers what the shape depends on, so both SetMesh and a new scale show up in it.
 */
#include "engine/physics/MeshCollider.h"

#include <btBulletDynamicsCommon.h>

namespace arena {
namespace {

/// A triangle mesh shape that owns its vertex storage.
class OwnedMeshShape final : public btBvhTriangleMeshShape {
public:
    // Bases are initialised before members, so mesh.get() is read while the parameter still owns
    // the mesh; the move into mesh_ comes after.
    OwnedMeshShape(std::unique_ptr<btTriangleMesh> mesh)
        : btBvhTriangleMeshShape(mesh.get(), true), mesh_(std::move(mesh)) {}

private:
    std::unique_ptr<btTriangleMesh> mesh_;
};

bool InRange(int i, std::size_t n) {
    return i >= 0 && std::size_t(i) < n;
}

}  // namespace

void MeshCollider::SetMesh(std::vector<Vector3> newVertices, std::vector<int> newTriangles) {
    vertices = std::move(newVertices);
    triangles = std::move(newTriangles);
    ++version_;
}

std::size_t MeshCollider::validTriangleCount() const {
    std::size_t n = 0;
    // Leftover indices that make no full triangle are skipped: 7 indices give two triangles.
    // Written as t + 2 so an empty list cannot wrap below zero.
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3)
        if (InRange(triangles[t], vertices.size()) && InRange(triangles[t + 1], vertices.size()) &&
            InRange(triangles[t + 2], vertices.size()))
            ++n;
    return n;
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildShape() const {
    auto mesh = std::make_unique<btTriangleMesh>();
    Vector3 s = Scale();
    auto at = [&](int i) {
        return btVector3(vertices[i].x * s.x, vertices[i].y * s.y, vertices[i].z * s.z);
    };
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        int a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
        if (InRange(a, vertices.size()) && InRange(b, vertices.size()) &&
            InRange(c, vertices.size()))
            mesh->addTriangle(at(a), at(b), at(c));
    }
    // Bullet cannot build a tree of nothing; an empty mesh is a degenerate triangle far below.
    if (mesh->getNumTriangles() == 0) {
        btVector3 p(0, -1e4f, 0);
        mesh->addTriangle(p, p + btVector3(1e-3f, 0, 0), p + btVector3(0, 0, 1e-3f));
    }
    return std::make_unique<OwnedMeshShape>(std::move(mesh));
}

ShapeKey MeshCollider::Key() const {
    Vector3 s = Scale();
    // The version tells apart two meshes with equal counts.
    return {float(version_), float(vertices.size()), float(triangles.size()), s.x, s.y, s.z, 0, 0};
}

BodyKind MeshCollider::Kind() const {
    BodyKind k = Collider::Kind();
    return k == BodyKind::Dynamic ? BodyKind::Kinematic : k;
}

}  // namespace arena
