// Mesh colliders: triangles as floors for rays, bodies and the character mover.

#include "engine/physics/MeshCollider.h"
#include "tests/support/PhysicsTestContext.h"

namespace arena::test {
namespace {

// Checks that a triangle mesh serves as ground: a downward ray, a falling ball and a character's
// downward move must all meet the same quad. Quad() builds it and returns the collider, so a test
// can replace its triangles later. One test runs once for each winding; the other swaps meshes and
// steps the world before looking for the result with a ray.
class MeshColliderTest : public PhysicsTestContext, public ::testing::WithParamInterface<bool> {
protected:
    /// A 20 × 20 quad at y = 0 in two triangles, wound one way or the other.
    MeshCollider* Quad(bool clockwise) {
        GameObject* g = Make("Ground");
        g->layer = 11;
        auto* m = g->AddComponent<MeshCollider>();
        std::vector<int> tris =
            clockwise ? std::vector<int>{0, 1, 2, 0, 2, 3} : std::vector<int>{0, 2, 1, 0, 3, 2};
        m->SetMesh({{-10, 0, -10}, {-10, 0, 10}, {10, 0, 10}, {10, 0, -10}}, tris);
        return m;
    }
};

TEST_P(MeshColliderTest, IsAFloorForRaysBodiesAndTheMoverWhicheverItsWinding) {
    Quad(GetParam());
    auto hit = Physics::Raycast({1, 5, 1}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 5, 1e-4f);
    // The two index orders give opposite face normals, yet the reported one must point up, against
    // the ray, in both runs.
    EXPECT_NEAR(hit->normal.y, 1, 1e-4f);
    auto* ball = Dynamic(Ball("Ball", {0, 2, 0}, 0.5f));
    GameObject* hero = Make("Hero");
    hero->transform().SetPosition({4, 1, 0});
    hero->AddComponent<CharacterController>()->center = {0, 1, 0};
    RunFor(1.5);
    hero->GetComponent<CharacterController>()->Move({0, -2, 0});
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.05f);
    EXPECT_TRUE(hero->GetComponent<CharacterController>()->isGrounded());
}

INSTANTIATE_TEST_SUITE_P(Windings, MeshColliderTest, ::testing::Values(false, true));

TEST_F(MeshColliderTest, BadIndicesAreSkippedAndANewMeshTakesEffectAtTheNextStep) {
    MeshCollider* m = Quad(false);
    // With a single vertex only index 0 is in range: 5 is past the end and -1 is negative.
    m->SetMesh({{0, 0, 0}}, {0, 5, -1});
    EXPECT_EQ(m->validTriangleCount(), 0u);
    Steps(1);
    EXPECT_FALSE(Physics::Raycast({1, 5, 1}, {0, -1, 0}));
    m->SetMesh({{-1, 2, -1}, {-1, 2, 3}, {3, 2, -1}}, {0, 1, 2});
    Steps(1);
    auto hit = Physics::Raycast({0, 5, 0}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.y, 2, 1e-4f);
}

}  // namespace
}  // namespace arena::test
