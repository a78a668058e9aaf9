// Agents on the navigation mesh: walking around walls, stopping, obstacles, determinism.

#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/Navigation.h"
#include "tests/support/PhysicsTestContext.h"

#include <cstring>

namespace arena::test {
namespace {

// These tests drive agents through a whole world one frame at a time and judge them by where they
// end up. A test lays its boxes first, since the mesh is built from the scene, then has the mesh
// built, adds an agent, steps once so that it can join, and sets a destination. WalkTo then steps
// the world and hands each frame to a callback, which watches the path or moves the agent itself.
// The obstacle tests wrap the same steps in Run, so that one scene can be played twice and its
// paths compared.
constexpr int kGround = 11, kWall = 12;

class NavMeshAgentTest : public PhysicsTestContext {
protected:
    /// A 24 × 24 floor with its top at y = 0.
    void Floor() { Box("Floor", {0, -0.5f, 0}, {24, 1, 24}, kGround); }
    NavMeshAgent* Agent(const std::string& name, Vector3 at) {
        GameObject* g = Make(name);
        g->transform().SetPosition(at);
        return g->AddComponent<NavMeshAgent>();
    }
    Navigation& Nav() { return Navigation::Of(*world); }
    /// Runs until the agent is within `near` of `target` or `seconds` pass; calls `each` per frame.
    template <class F>
    bool WalkTo(NavMeshAgent* a, Vector3 target, float seconds, F&& each, float near = 0.3f) {
        // The deadline is taken once, on the world's clock, so the limit counts simulated seconds.
        // The callback runs before the arrival test: it sees the last frame too, and a callback
        // that moves the agent has its move counted.
        for (double end = world->time().realTime + seconds; world->time().realTime < end;) {
            Step();
            each();
            Vector3 p = a->transform().position();
            // Only the distance on the ground counts; the agent's height may differ a little from
            // the target's.
            if (glm::length(Vector3(p.x - target.x, 0, p.z - target.z)) < near) return true;
        }
        return false;
    }
};

TEST_F(NavMeshAgentTest, BuildingLogsItsTimeAndFindsTheFloor) {
    Floor();
    LogCapture log;
    EXPECT_TRUE(Nav().BuildFromScene());
    EXPECT_TRUE(log.Contains("Navigation mesh built in"));
    EXPECT_TRUE(Nav().SamplePosition({3, 0, 3}, 1));
    // The floor ends at 12 on both axes, so a search radius of 1 around (50, 50) reaches no mesh.
    EXPECT_FALSE(Nav().SamplePosition({50, 0, 50}, 1));
}

TEST_F(NavMeshAgentTest, WalksAroundAWallToItsDestination) {
    Floor();
    // The wall covers x from -6 to 6 and z from -0.5 to 0.5. The floor goes on to 12, which leaves
    // a way round at either end.
    Box("Wall", {0, 1, 0}, {12, 2, 1}, kWall);
    Make("Surface")->AddComponent<NavMeshSurface>();
    NavMeshAgent* a = Agent("Walker", {0, 0, -5});
    Step();  // the surface builds on its first frame
    ASSERT_TRUE(a->isOnNavMesh());
    ASSERT_TRUE(a->SetDestination({0, 0, 5}));
    float widest = 0;
    bool crossedThroughWall = false;
    bool arrived = WalkTo(a, {0, 0, 5}, 15, [&] {
        Vector3 p = a->transform().position();
        widest = std::max(widest, std::abs(p.x));
        // This is the wall's own footprint, tested against the agent's centre on every frame, so a
        // short cut through it cannot go unnoticed between start and goal.
        if (std::abs(p.z) < 0.5f && std::abs(p.x) < 6) crossedThroughWall = true;
    });
    EXPECT_TRUE(arrived);
    EXPECT_GT(widest, 6) << "the way round the wall's end";
    EXPECT_FALSE(crossedThroughWall);
}

TEST_F(NavMeshAgentTest, AGoalWalledInIsApproachedFromOutsideAndTheAgentSettles) {
    Floor();
    // A closed pen of four walls round (0, 0, 5): the mesh inside it is an island of its own.
    Box("PenN", {0, 1, 8}, {7, 2, 1}, kWall);
    Box("PenS", {0, 1, 2}, {7, 2, 1}, kWall);
    Box("PenE", {3, 1, 5}, {1, 2, 7}, kWall);
    Box("PenW", {-3, 1, 5}, {1, 2, 7}, kWall);
    Nav().BuildFromScene();
    NavMeshAgent* a = Agent("Walker", {0, 0, -6});
    Step();
    // A goal on the mesh is accepted even though no way leads to it; the call does not promise
    // arrival.
    ASSERT_TRUE(a->SetDestination({0, 0, 5}));
    bool entered = false;
    // The loop has a fixed length of 2400 frames, as the agent never arrives and WalkTo would have
    // nothing to wait for.
    for (int i = 0; i < 300 * 8; ++i) {
        Step();
        const Vector3 p = a->transform().position();
        // The bounds are the inner faces of the pen: the east and west walls are centred at 3 and
        // 1 thick, so they begin at 2.5, and likewise z runs from 2.5 to 7.5.
        if (std::abs(p.x) < 2.5f && p.z > 2.5f && p.z < 7.5f) entered = true;
    }
    EXPECT_FALSE(entered) << "walked into the pen";
    // The pen's outer faces are 3.5 from the goal and its outer corners about 4.95 (3.5 along both
    // axes), so 5.5 leaves about half a unit for the agent's own width.
    const Vector3 p = a->transform().position();
    // The way ends at the reachable mesh nearest the goal: just outside a wall of the pen.
    EXPECT_LT(glm::length(Vector3(p.x, 0, p.z - 5)), 5.5f) << p.x << "," << p.z;
    EXPECT_LT(glm::length(a->velocity()), 0.1f) << "and stands there instead of pacing";
}

TEST_F(NavMeshAgentTest, AnAgentOffTheMeshIsNotOnItAndAgentsBeforeTheBuildJoinIt) {
    Floor();
    NavMeshAgent* early = Agent("Early", {2, 0, 2});
    NavMeshAgent* lost = Agent("Lost", {80, 0, 80});
    Step();
    // The frame has run, but there is no mesh yet to stand on.
    EXPECT_FALSE(early->isOnNavMesh());
    Nav().BuildFromScene();
    // No frame runs between the build and this check, so an agent that was already waiting must
    // count as on the mesh at once.
    EXPECT_TRUE(early->isOnNavMesh());
    EXPECT_FALSE(lost->isOnNavMesh());
    EXPECT_FALSE(lost->SetDestination({200, 0, 200})) << "no mesh near that point";
    RunFor(0.5);  // an agent that cannot walk stands still and harms nothing
    EXPECT_EQ(lost->transform().position(), Vector3(80, 0, 80));
}

TEST_F(NavMeshAgentTest, StopsAtTheStoppingDistance) {
    Floor();
    Nav().BuildFromScene();
    NavMeshAgent* a = Agent("Walker", {-6, 0, 0});
    a->stoppingDistance = 2;
    Step();
    a->SetDestination({6, 0, 0});
    RunFor(6);
    // The goal is at x = 6 and the agent stops 2 short of it, so it stands near x = 4 with about 2
    // still remaining.
    EXPECT_NEAR(a->transform().position().x, 4, 0.4f);
    EXPECT_NEAR(a->remainingDistance(), 2, 0.4f);
    EXPECT_LT(glm::length(a->velocity()), 0.1f);
}

TEST_F(NavMeshAgentTest, WithoutUpdatePositionItProposesAVelocityAndFollowsItsMover) {
    Floor();
    Nav().BuildFromScene();
    NavMeshAgent* a = Agent("Walker", {-6, 0, 0});
    // From here on only the callback below moves the object. The agent must take up the position
    // it is given, or its desired velocity would not lead to the goal.
    a->updatePosition = false;
    Step();
    a->SetDestination({6, 0, 0});
    bool arrived = WalkTo(a, {6, 0, 0}, 8, [&] {
        // What the agent-driven movement does: move the object by the desired velocity.
        Vector3 v = a->desiredVelocity();
        a->transform().SetPosition(a->transform().position() +
                                   Vector3(v.x, 0, v.z) * Time::DeltaTime());
    });
    EXPECT_TRUE(arrived);
}

class NavObstacleTest : public NavMeshAgentTest {
protected:
    /// A walks from x = -8 to 8 along z = 0; B stands in the middle. With `block`, B's obstacle
    /// switches on after half a second. Returns A's largest sideways step and its path.
    std::vector<Vector3> Run(bool block, bool* arrived = nullptr,
                             NavMeshObstacleShape shape = NavMeshObstacleShape::Capsule) {
        Floor();
        Nav().BuildFromScene();
        NavMeshAgent* a = Agent("A", {-8, 0, 0});
        GameObject* b = Make("B");
        auto* obstacle = b->AddComponent<NavMeshObstacle>();
        obstacle->shape = shape;
        obstacle->radius = 1.5f;
        obstacle->size = {3, 2, 3};
        obstacle->center = {0, 1, 0};
        // The obstacle is off before the first frame, so A sets out on a straight path in both
        // kinds of run.
        obstacle->SetEnabled(false);
        Step();
        a->SetDestination({8, 0, 0});
        std::vector<Vector3> path;
        bool done = WalkTo(a, {8, 0, 0}, 12, [&] {
            // The time is the world's, not counted from the start of Run, so each run needs a
            // fresh world for the switch to come at the same point of the walk.
            if (block && world->time().realTime >= 0.5 && !obstacle->enabled())
                obstacle->SetEnabled(true);
            path.push_back(a->transform().position());
        });
        if (arrived) *arrived = done;
        return path;
    }
    // The straight way lies on z = 0, so the largest |z| is how far the path strayed. An empty
    // path gives 0.
    static float Sideways(const std::vector<Vector3>& path) {
        float most = 0;
        for (const Vector3& p : path) most = std::max(most, std::abs(p.z));
        return most;
    }
};

class NavObstacleShapeTest : public NavObstacleTest,
                             public ::testing::WithParamInterface<NavMeshObstacleShape> {};

TEST_P(NavObstacleShapeTest, AnObstacleSwitchedOnMakesAnotherAgentGoRoundIt) {
    bool arrived = false;
    EXPECT_LT(Sideways(Run(false)), 0.1f) << "straight across without it";
    // The old world is destroyed before the new one is made; the assignment alone would have both
    // alive for a moment. The new world also starts without the first run's floor and agents.
    world.reset();
    world = std::make_unique<World>();
    auto path = Run(true, &arrived, GetParam());
    EXPECT_TRUE(arrived);
    EXPECT_GT(Sideways(path), 1.5f);
    // Radius 1.5 and size 3 give either shape a half width of 1.5, so no point of the path may
    // come nearer to B than that. For the box this is the circle that fits inside its sides.
    for (const Vector3& p : path)
        EXPECT_GT(glm::length(Vector3(p.x, 0, p.z)), 1.5f) << "walked through it";
}

INSTANTIATE_TEST_SUITE_P(Shapes, NavObstacleShapeTest,
                         ::testing::Values(NavMeshObstacleShape::Capsule,
                                           NavMeshObstacleShape::Box));

TEST_F(NavObstacleTest, TwoRunsMatchBitForBit) {
    auto first = Run(true);
    world.reset();
    world = std::make_unique<World>();
    auto second = Run(true);
    // The lengths must match before the bytes are compared, as memcmp reads as many points from
    // the second path as the first one holds.
    ASSERT_EQ(first.size(), second.size());
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(Vector3)), 0);
}

}  // namespace
}  // namespace arena::test
