// Ray casts, sphere overlaps and capsule sweeps.

#include "tests/support/PhysicsTestContext.h"

#include <gmock/gmock.h>

namespace arena::test {
namespace {

// Asks rays, sphere overlaps and capsule sweeps of small scenes whose answers can be worked out by
// hand. The ray fixture puts two boxes on the z axis, and its tests vary the mask, length, trigger
// setting and poses; the overlap and sweep tests build their own scenes. Most tests query right
// after creating their objects, with no step between, while a later change of position is expected
// to show only after the transforms are synced.
constexpr int kWall = 12, kEnemy = 10;

class RaycastTest : public PhysicsTestContext {
protected:
    // Each box is 1 deep, so the faces met by a ray from the origin along z lie at 4.5 and 9.5.
    void SetUp() override {
        Box("Near", {0, 0, 5}, {1, 1, 1}, kWall);
        Box("Far", {0, 0, 10}, {1, 1, 1}, kEnemy);
    }
};

struct RayCase {
    const char* what;
    std::uint32_t mask;
    const char* expected;  // null: no hit
    float distance;
};

class RaycastMaskTest : public RaycastTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RaycastMaskTest, ReturnsTheNearestColliderOnTheMask) {
    const RayCase& c = GetParam();
    auto hit = Physics::Raycast({0, 0, 0}, {0, 0, 1}, Physics::kInfinity, LayerMask(c.mask));
    if (!c.expected) {
        EXPECT_FALSE(hit) << c.what;
        return;
    }
    ASSERT_TRUE(hit) << c.what;
    EXPECT_EQ(hit->collider->name(), c.expected) << c.what;
    EXPECT_NEAR(hit->distance, c.distance, 1e-4f) << c.what;
    // The ray starts at the origin and runs along z, so the hit point's z equals the distance.
    EXPECT_NEAR(hit->point.z, c.distance, 1e-4f) << c.what;
    EXPECT_NEAR(hit->normal.z, -1, 1e-4f) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Masks, RaycastMaskTest,
                         ::testing::Values(RayCase{"both layers", ~0u, "Near", 4.5f},
                                           RayCase{"far layer only", 1u << kEnemy, "Far", 9.5f},
                                           RayCase{"neither layer", 1u << 3, nullptr, 0}));

TEST_F(RaycastTest, AnUnlimitedRayReachesFarAndALimitedOneStopsShort) {
    // Layer 5 keeps the two nearer boxes out of the masked ray; the face lies at 800 - 0.5 =
    // 799.5.
    Box("Distant", {0, 0, 800}, {1, 1, 1}, 5);
    auto far = Physics::Raycast({0, 0, 0}, {0, 0, 1}, Physics::kInfinity, LayerMask::Of({5}));
    ASSERT_TRUE(far);
    EXPECT_NEAR(far->distance, 799.5f, 1e-3f);
    // Near's face is at 4.5, so these two lengths end 0.1 before it and 0.1 past it.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 4.4f));
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 4.6f));
}

TEST_F(PhysicsTestContext, AShortRayJustAboveAHugeFloorAlwaysFindsIt) {
    // A ground probe: 0.6 units down from 0.02 above the top of a 200 x 1 x 200 floor.
    Box("Floor", {0, -0.5f, 0}, {200, 1, 200}, 11);
    Step();
    for (int i = 0; i < 50; ++i) {
        // Starts run over x from -90 to 91.3 and z from -40 to 27.8, so each probe is above the
        // floor, which reaches 100 each way.
        Vector3 from{float(i) * 3.7f - 90, 0.02f, float(i % 7) * 11.3f - 40};
        auto hit = Physics::Raycast(from, {0, -1, 0}, 0.6f);
        ASSERT_TRUE(hit) << "probe " << i;
        EXPECT_NEAR(hit->distance, 0.02f, 1e-4f);
        EXPECT_NEAR(hit->normal.y, 1, 1e-5f);
    }
    // The floor fills y from -1 to 0 and this ray runs from -0.2 to -0.8, inside it all the way.
    EXPECT_FALSE(Physics::Raycast({0, -0.2f, 0}, {0, -1, 0}, 0.6f)) << "a ray that starts inside a box does not hit it";
}

TEST_F(RaycastTest, TriggersAreSeenOnlyWhenAsked) {
    // The zone's face is at 1.5, ahead of Near's at 4.5, so a default ray has to pass through it
    // to report Near.
    Box("Zone", {0, 0, 2}, {1, 1, 1})->GetComponent<BoxCollider>()->isTrigger = true;
    EXPECT_EQ(Physics::Raycast({0, 0, 0}, {0, 0, 1})->collider->name(), "Near");
    auto hit = Physics::Raycast({0, 0, 0}, {0, 0, 1}, Physics::kInfinity, kDefaultRaycastLayers,
                                QueryTriggerInteraction::Collide);
    EXPECT_EQ(hit->collider->name(), "Zone");
}

TEST_F(RaycastTest, AMovedObjectIsSeenWhereTheStepLeftIt) {
    Steps(1);
    GameObject* near = GameObject::Find("Near");
    // Moves Near behind Far. Until the sync, queries still use the pose from the last step;
    // afterwards Far, at 9.5, is the first box on the ray.
    near->transform().SetPosition({0, 0, 50});
    EXPECT_EQ(Physics::Raycast({0, 0, 0}, {0, 0, 1})->collider->name(), "Near");
    Physics::SyncTransforms();
    EXPECT_EQ(Physics::Raycast({0, 0, 0}, {0, 0, 1})->collider->name(), "Far");
}

TEST_F(RaycastTest, EqualDistancesGoToTheColliderCreatedFirst) {
    // Two boxes with the same near face; the later one is larger so its volume wraps the ray.
    Box("Twin", {0, 0, 5}, {2, 2, 1}, kWall);
    EXPECT_EQ(Physics::Raycast({0, 0, 0}, {0, 0, 1})->collider->name(), "Near");
}

class OverlapTest : public PhysicsTestContext {};

TEST_F(OverlapTest, ListsEveryTouchingColliderInCreationOrder) {
    // Created B, C, A, D; A is nearest, D outside the sphere, E on a masked-out layer.
    Ball("B", {2, 0, 0}, 0.5f);
    Ball("C", {0, 0, -1}, 0.5f);
    Ball("A", {0.5f, 0, 0}, 0.5f);
    Ball("D", {8, 0, 0}, 0.5f);
    Ball("E", {0, 1, 0}, 0.5f, 7);
    Box("T", {0, -1, 0}, {1, 1, 1})->GetComponent<BoxCollider>()->isTrigger = true;
    auto names = [](const std::vector<Collider*>& cs) {
        std::vector<std::string> out;
        for (Collider* c : cs) out.push_back(c->name());
        return out;
    };
    LayerMask notSeven(~(1u << 7));
    // B's centre lies on the sphere's surface but its ball reaches in to 1.5, so it counts; D
    // begins at 7.5. ElementsAre checks order too: A is nearest, yet comes last.
    EXPECT_THAT(names(Physics::OverlapSphere({0, 0, 0}, 2, notSeven)),
                ::testing::ElementsAre("B", "C", "A"));
    EXPECT_THAT(
        names(Physics::OverlapSphere({0, 0, 0}, 2, notSeven, QueryTriggerInteraction::Collide)),
        ::testing::ElementsAre("B", "C", "A", "T"));
    // The default mask includes layer 7, so E joins the list, while the trigger T stays out unless
    // asked for.
    EXPECT_THAT(names(Physics::OverlapSphere({0, 0, 0}, 2)),
                ::testing::ElementsAre("B", "C", "A", "E"));
}

class CapsuleCastTest : public PhysicsTestContext, public ::testing::WithParamInterface<float> {};

TEST_P(CapsuleCastTest, ASweepTowardsAWallReportsItsDistanceLessTheRadius) {
    const float radius = GetParam();
    // The wall's face is 4 units ahead of the capsule's axis.
    Box("Wall", {0, 1, 4.5f}, {10, 4, 1}, kWall);
    Box("Floor", {0, -0.5f, 0}, {20, 1, 20}, 11);
    // At radius 0.5 the end centres are at y 0.55 and 1.5, so the capsule spans 0.05 to 2 and
    // clears the floor, which is on the mask too.
    Vector3 bottom(0, radius + 0.05f, 0), top(0, 2 - radius, 0);
    auto hit = Physics::CapsuleCast(bottom, top, radius, {0, 0, 1}, 10, LayerMask::Of({kWall, 11}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->name(), "Wall");
    // The distance is how far the capsule travels, not how far its axis is from the wall: radius
    // 0.5 gives 4 - 0.5 = 3.5.
    EXPECT_NEAR(hit->distance, 4 - radius, 2e-3f);
    EXPECT_NEAR(hit->normal.z, -1, 1e-3f);
    // This sweep ends 0.1 short of contact, well beyond the 2e-3 tolerance allowed above.
    EXPECT_FALSE(Physics::CapsuleCast(bottom, top, radius, {0, 0, 1}, 3.9f - radius,
                                      LayerMask::Of({kWall})));
}

INSTANTIATE_TEST_SUITE_P(Radii, CapsuleCastTest, ::testing::Values(0.25f, 0.5f, 1.0f));

}  // namespace
}  // namespace arena::test
