// The capsule mover: walls, sliding, ground, edges and ledges.

#include "tests/support/PhysicsTestContext.h"

namespace arena::test {
namespace {

// Moves a capsule through a small scene of boxes and compares where its feet end up with distances
// worked out from the boxes. SetUp lays the floor and the wall and spawns the controller; each
// test then calls Move directly or through Walk. Several tests begin with Walk of a zero step,
// which only lets the capsule settle on the floor.
constexpr int kPlayer = 8, kGround = 11, kWall = 12;

class CharacterControllerTest : public PhysicsTestContext {
protected:
    CharacterController* cc = nullptr;

    void SetUp() override {
        // Floor from x = -10 to 10 with its top at y = 0; a wall whose face is at x = 5.
        Box("Floor", {0, -0.5f, 0}, {20, 1, 20}, kGround);
        Box("Wall", {5.5f, 1, 0}, {1, 4, 20}, kWall);
        cc = Spawn({0, 0, 0});
    }
    CharacterController* Spawn(Vector3 at) {
        GameObject* g = Make("Hero");
        g->layer = kPlayer;
        g->transform().SetPosition(at);
        auto* c = g->AddComponent<CharacterController>();
        // The capsule's centre is one unit above the transform, which lets Feet read the
        // transform's position.
        c->center = {0, 1, 0};
        return c;
    }
    Vector3 Feet() const { return cc->transform().position(); }
    /// Moves `frames` times by `step`, with a little gravity as the movement code adds.
    void Walk(Vector3 step, int frames, float fall = 0.02f) {
        for (int i = 0; i < frames; ++i) {
            cc->Move(step);
            cc->Move({0, -fall, 0});
        }
    }
};

TEST_F(CharacterControllerTest, IsGroundedOnTheFloorAndNotInTheAir) {
    cc->transform().SetPosition({0, 1, 0});
    // The position was set directly on the transform, so physics is brought up to date before the
    // sweep.
    Physics::SyncTransforms();
    cc->Move({0, -0.5f, 0});
    EXPECT_FALSE(cc->isGrounded());
    EXPECT_NEAR(Feet().y, 0.5f, 1e-4f);
    cc->Move({0, -1, 0});
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_TRUE(cc->collisionFlags() & kCollidedBelow);
    EXPECT_GE(Feet().y, 0);
    EXPECT_LT(Feet().y, 0.05f);
}

TEST_F(CharacterControllerTest, StopsAtAWall) {
    Walk({0, 0, 0}, 1);
    auto flags = cc->Move({10, 0, 0});
    EXPECT_TRUE(flags & kCollidedSides);
    // The wall's face is at x = 5 and the capsule's radius is 0.5, so it can get no further than
    // 4.5, with a gap of less than 0.05.
    EXPECT_LE(Feet().x, 4.5f);
    EXPECT_GT(Feet().x, 4.45f);
}

TEST_F(CharacterControllerTest, SlidesAlongAWallItMeetsAtAnAngle) {
    Walk({0, 0, 0}, 1);
    cc->Move({4, 0, 0});
    // Ten moves of 0.1 along z add up to 1, while the x part of each is taken up by the wall.
    for (int i = 0; i < 10; ++i) cc->Move({0.1f, 0, 0.1f});
    EXPECT_LE(Feet().x, 4.5f);
    EXPECT_NEAR(Feet().z, 1.0f, 0.02f) << "the part along the wall is kept";
}

TEST_F(CharacterControllerTest, FallsOffTheEdgeOfTheFloor) {
    GameObject::Find("Wall")->SetActive(false);
    Walk({0.1f, 0, 0}, 96);  // from x = 0 to 9.6: still standing
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_NEAR(Feet().y, 0, 0.05f);
    // The feet pass x = 10.5 after about nine of these moves; the eleven left drop 0.2 each, some
    // 2.2 in all, well below -1.
    Walk({0.1f, 0, 0}, 20, 0.2f);  // past the edge at x = 10 plus the radius
    EXPECT_FALSE(cc->isGrounded());
    EXPECT_LT(Feet().y, -1);
}

struct LedgeCase {
    float height;
    bool climbs;
};

class CharacterLedgeTest : public CharacterControllerTest,
                           public ::testing::WithParamInterface<LedgeCase> {};

TEST_P(CharacterLedgeTest, StepsOntoLedgesNoHigherThanTheStepOffset) {
    const LedgeCase& c = GetParam();
    // Centring the box at half its height puts its top at the ledge's height. It covers x from 2
    // to 4.
    Box("Ledge", {3, c.height * 0.5f, 0}, {2, c.height, 20}, kGround);
    cc->stepOffset = 0.3f;
    // Sixty steps of 0.05 reach x = 3, the middle of the ledge. A capsule that cannot climb stops
    // a radius short of the face, at 1.5.
    Walk({0.05f, 0, 0}, 60);
    if (c.climbs) {
        EXPECT_GT(Feet().x, 2.5f);
        EXPECT_NEAR(Feet().y, c.height, 0.05f);
        EXPECT_TRUE(cc->isGrounded());
    } else {
        EXPECT_LE(Feet().x, 1.5f);
        EXPECT_NEAR(Feet().y, 0, 0.05f);
    }
}

// The heights lie on both sides of the step offset of 0.3.
INSTANTIATE_TEST_SUITE_P(Heights, CharacterLedgeTest,
                         ::testing::Values(LedgeCase{0.1f, true}, LedgeCase{0.25f, true},
                                           LedgeCase{0.4f, false}, LedgeCase{1.0f, false}));

TEST_F(CharacterControllerTest, ADisabledControllerDoesNotMove) {
    cc->SetEnabled(false);
    EXPECT_EQ(cc->Move({1, 0, 0}), kCollidedNone);
    EXPECT_EQ(Feet(), Vector3(0));
}

TEST_F(CharacterControllerTest, IgnoresLayersTheMatrixExcludesAndTriggers) {
    Box("OwnShotWall", {2.5f, 1, 0}, {1, 4, 20}, 9);  // PlayerProjectile: ignores Player
    Box("Zone", {1.5f, 1, 0}, {1, 4, 20})->GetComponent<BoxCollider>()->isTrigger = true;
    Walk({0, 0, 0}, 1);
    cc->Move({10, 0, 0});
    // Stopped by the shot wall, the feet would stay near 1.5, and by the zone near 0.5; only
    // passing both brings them to the real wall.
    EXPECT_GT(Feet().x, 4.45f);
}

}  // namespace
}  // namespace arena::test
