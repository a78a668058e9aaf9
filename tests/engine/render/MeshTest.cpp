/*
 * Checks the generated shapes by their geometry instead of against stored vertex lists. A table
 * pairs each builder with the exact volume of its shape. One parameterised suite runs over the
 * whole table for attributes and winding, and a derived suite takes only the closed shapes and
 * checks that their surface has no gaps and encloses the right volume. The last tests cover
 * bounds, the library's built-in meshes and definitions read from JSON.
 */
#include "engine/content/AssetLibrary.h"
#include "engine/render/Primitives.h"

#include "support/WorldTestContext.h"

#include <cmath>
#include <map>
#include <numbers>

namespace arena::test {
namespace {

struct PrimitiveCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    Mesh (*build)();
    bool closed;
    /// Enclosed volume of the exact shape; the tessellation may fall short by `tolerance`.
    double volume;
    double tolerance;
};

constexpr double kPi = std::numbers::pi;

// Capsule height includes both caps: radius 0.5 and height 2 leave a straight part of 1, so the
// volume is about 0.785 + 0.524 = 1.309. A height of 0.2 is less than the caps need, so the
// straight part becomes zero and a sphere remains. The box has no curves to approximate, hence its
// much tighter tolerance.
const PrimitiveCase kPrimitives[] = {
    {"Box",
     [] {
         return primitives::Box({1, 2, 3});
     },
     true, 6.0, 1e-5},
    {"Sphere", [] { return primitives::Sphere(0.5f); }, true, 4.0 / 3.0 * kPi * 0.125, 0.03},
    {"Capsule", [] { return primitives::Capsule(0.5f, 2); }, true,
     kPi * 0.25 * 1 + 4.0 / 3.0 * kPi * 0.125, 0.03},
    {"ShortCapsuleIsASphere", [] { return primitives::Capsule(0.5f, 0.2f); }, true,
     4.0 / 3.0 * kPi * 0.125, 0.03},
    {"Cylinder", [] { return primitives::Cylinder(0.5f, 2); }, true, kPi * 0.25 * 2, 0.03},
    {"Cone", [] { return primitives::Cone(0.5f, 1); }, true, kPi * 0.25 / 3, 0.03},
    {"Torus", [] { return primitives::Torus(0.5f, 0.15f); }, true, 2 * kPi* kPi * 0.5 * 0.15 * 0.15,
     0.04},
    {"Plane", [] { return primitives::Plane(); }, false, 0, 0},
    {"Quad", [] { return primitives::Quad(); }, false, 0, 0},
};

class PrimitiveMesh : public ::testing::TestWithParam<PrimitiveCase> {
protected:
    Mesh mesh = GetParam().build();

    Vector3 At(std::size_t t, int corner) const {
        return mesh.vertices[mesh.triangles[t * 3 + corner]];
    }
    // Left unnormalised on purpose: the length is twice the triangle's area, so a degenerate
    // triangle shows up as nearly zero. The direction follows the order of the corners.
    Vector3 FaceNormal(std::size_t t) const {
        return glm::cross(At(t, 1) - At(t, 0), At(t, 2) - At(t, 0));
    }
    /// Vertices at the same place (seams, poles, hard edges) as one key.
    std::tuple<long, long, long> Weld(const Vector3& v) const {
        // Snaps to steps of 0.0001, so copies of a vertex that differ by rounding still match: 0.5
        // and 0.50001 both give 5000.
        return {std::lround(v.x * 1e4), std::lround(v.y * 1e4), std::lround(v.z * 1e4)};
    }
};

TEST_P(PrimitiveMesh, AttributesAndIndicesAreConsistent) {
    ASSERT_GT(mesh.triangleCount(), 0u);
    ASSERT_EQ(mesh.triangles.size() % 3, 0u);
    ASSERT_EQ(mesh.normals.size(), mesh.vertexCount());
    ASSERT_EQ(mesh.uv.size(), mesh.vertexCount());
    for (const Vector3& n : mesh.normals) EXPECT_NEAR(glm::length(n), 1.0f, 1e-5f);
    for (const Vector2& uv : mesh.uv) EXPECT_TRUE(uv.x >= 0 && uv.x <= 1 && uv.y >= 0 && uv.y <= 1);
    // ASSERT stops the test here, before FaceNormal uses the indices to reach into vertices.
    for (std::uint32_t i : mesh.triangles) ASSERT_LT(i, mesh.vertexCount());
    for (std::size_t t = 0; t < mesh.triangleCount(); ++t)
        EXPECT_GT(glm::length(FaceNormal(t)), 1e-8f) << "degenerate triangle " << t;
}

TEST_P(PrimitiveMesh, TrianglesWindTowardsTheirVertexNormals) {
    for (std::size_t t = 0; t < mesh.triangleCount(); ++t) {
        // Only the sign of the dot product matters, so the sum of the three normals needs no
        // scaling.
        Vector3 n = mesh.normals[mesh.triangles[t * 3]] + mesh.normals[mesh.triangles[t * 3 + 1]] +
                    mesh.normals[mesh.triangles[t * 3 + 2]];
        EXPECT_GT(glm::dot(FaceNormal(t), n), 0) << "triangle " << t << " faces inwards";
    }
}

// A suite of its own, so that it can be instantiated with fewer rows while keeping the mesh and
// helpers of PrimitiveMesh.
class ClosedPrimitiveMesh : public PrimitiveMesh {};

TEST_P(ClosedPrimitiveMesh, IsWatertightAndEnclosesItsVolume) {
    // Every directed edge must meet its reverse exactly once: no holes, no flipped faces.
    std::map<std::pair<std::tuple<long, long, long>, std::tuple<long, long, long>>, int> edges;
    double volume = 0;
    for (std::size_t t = 0; t < mesh.triangleCount(); ++t) {
        // Edges are keyed by position and not by index, because hard edges and seams repeat
        // vertices. Two neighbours with the same winding walk their common edge in opposite
        // directions, so each direction should be counted once.
        for (int e = 0; e < 3; ++e) ++edges[{Weld(At(t, e)), Weld(At(t, (e + 1) % 3))}];
        // Signed volume of the tetrahedron from the origin to this triangle. Over a closed surface
        // the parts outside the shape cancel out, and the sum is positive when the faces point
        // outwards.
        volume += glm::dot(At(t, 0), glm::cross(At(t, 1), At(t, 2))) / 6.0;
    }
    for (auto& [edge, count] : edges) {
        EXPECT_EQ(count, 1) << "edge used twice the same way";
        auto back = edges.find({edge.second, edge.first});
        EXPECT_TRUE(back != edges.end() && back->second == 1) << "open edge";
    }
    // Flat facets cut inside a rounded surface, so the result should fall short and not exceed the
    // exact volume; the factor 1.0001 leaves room for float rounding.
    EXPECT_LE(volume, GetParam().volume * 1.0001);
    EXPECT_GE(volume, GetParam().volume * (1 - GetParam().tolerance));
}

std::string CaseName(const ::testing::TestParamInfo<PrimitiveCase>& info) {
    return info.param.name;
}

std::vector<PrimitiveCase> Closed() {
    std::vector<PrimitiveCase> out;
    // Plane and Quad are left out: their outer edges have no neighbour and would count as open.
    for (const PrimitiveCase& c : kPrimitives)
        if (c.closed) out.push_back(c);
    return out;
}

INSTANTIATE_TEST_SUITE_P(Primitives, PrimitiveMesh, ::testing::ValuesIn(kPrimitives), CaseName);
INSTANTIATE_TEST_SUITE_P(Primitives, ClosedPrimitiveMesh, ::testing::ValuesIn(Closed()), CaseName);

TEST(MeshBounds, StandardSizes) {
    auto bounds = [](const Mesh& m) { return m.Bounds().second - m.Bounds().first; };
    EXPECT_NEAR(glm::length(bounds(primitives::Box()) - Vector3(1)), 0, 1e-5f);
    EXPECT_NEAR(glm::length(bounds(primitives::Capsule()) - Vector3(1, 2, 1)), 0, 1e-3f);
    EXPECT_NEAR(glm::length(bounds(primitives::Plane()) - Vector3(10, 0, 10)), 0, 1e-5f);
    // A mesh without vertices must still give defined bounds.
    EXPECT_EQ(Mesh().Bounds().first, Vector3(0));
}

using MeshAssets = WorldTestContext;

TEST_F(MeshAssets, BuiltInsAndDefinitions) {
    for (const char* n :
         {"Cube", "Sphere", "Capsule", "Cylinder", "Cone", "Plane", "Quad", "Torus"})
        EXPECT_NE(AssetLibrary<Mesh>::Get().Find(n), nullptr) << n;
    auto m = Mesh::FromJson({{"primitive", "box"}, {"size", {2, 1, 1}}});
    // The box is centred on the origin, so a size of 2 along x puts its far side at 1.
    EXPECT_NEAR(m->Bounds().second.x, 1.0f, 1e-6f);
}

TEST_F(MeshAssets, BadDefinitionsAreRefused) {
    // Refused here are a missing or unknown primitive, a negative radius, an excessive segment
    // count, and sizes with a zero or negative part.
    const Json bad[] = {
        Json::object(),
        {{"primitive", "teapot"}},
        {{"primitive", "sphere"}, {"radius", -1}},
        {{"primitive", "sphere"}, {"segments", 100000}},
        {{"primitive", "box"}, {"size", {1, 0, 1}}},
        {{"primitive", "plane"}, {"size", {-1, 1}}},
    };
    for (const Json& j : bad) EXPECT_THROW(Mesh::FromJson(j), FieldError) << j.dump();
}

}  // namespace
}  // namespace arena::test
