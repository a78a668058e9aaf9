#pragma once
// Mesh: triangle geometry in object space. Meshes are assets ("asset:meshes/Cube"); the engine
// builds the primitives (Cube, Sphere, Capsule, Cylinder, Cone, Plane, Quad, Torus) at the
// engine's standard sizes, and a data file under assets/data/meshes/ names a primitive with its
// own dimensions: {"primitive": "capsule", "radius": 0.3, "height": 1.2}.
//
// Triangles wind counter-clockwise seen from the front, so closed meshes face outwards.

#include "engine/content/Asset.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace arena {

template <class T>
class AssetLibrary;

class Mesh : public Asset {
public:
    static constexpr const char* kAssetKind = "meshes";

    std::vector<Vector3> vertices;
    /// One unit normal per vertex.
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    /// Three vertex indices per triangle.
    std::vector<std::uint32_t> triangles;

    std::size_t vertexCount() const { return vertices.size(); }
    std::size_t triangleCount() const { return triangles.size() / 3; }
    /// The smallest box around every vertex: {min, max}; zero for an empty mesh.
    std::pair<Vector3, Vector3> Bounds() const;

    static void AddBuiltIns(AssetLibrary<Mesh>& library);
    /// {"primitive": name, ...dimensions}; see Primitives.h for each primitive's dimensions.
    static std::shared_ptr<Mesh> FromJson(const Json& j);
};

}  // namespace arena
