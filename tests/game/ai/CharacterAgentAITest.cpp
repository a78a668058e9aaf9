// The agent brain on a real navigation mesh: walking round a wall, clear sight before it stands
// to shoot, the obstacle-to-agent switch, carving round a standing enemy, knock-back through the
// agent movement, and the brain and mover without their agent parts.

#include "engine/physics/Physics.h"
#include "game/health/CharacterHealth.h"
#include "support/AgentTestContext.h"

namespace arena::test {
namespace {

using game::AIStates;
using game::CharacterAgentAI;

// Scenario tests that run the agent brain frame by frame in a small level built per test. A test
// sets up the floor and the player, adds an enemy, adjusts its public fields, then runs for a
// fixed time or until a state is reached, and reads state, position, shots and the enabled flags
// of agent and obstacle. The class adds nothing to the context; it gives these tests a suite name
// of their own.
class AgentBrain : public AgentTestContext {};

TEST_F(AgentBrain, WalksRoundAWallToThePlayerAndStandsToShoot) {
    Level({0, 0, -8});
    // Centre and size: the wall spans x from -6 to 6 and z from -0.5 to 0.5, square across the
    // straight line from z = 8 to z = -8.
    Wall({0, 1, 0}, {12, 2, 1});
    CharacterAgentAI* e = Enemy({0, 0, 8});
    e->minimumDistance = 3;
    e->stopingDistance = 2;
    bool throughTheWall = false;
    bool reached = RunUntil(12, [&] {
        const Vector3 p = At(e);
        // Sampled on each check of the run, because the end position alone would not show a path
        // through the wall. The 0.6 is the wall's half thickness of 0.5 plus a small margin.
        if (std::abs(p.z) < 0.6f && std::abs(p.x) < 6) throughTheWall = true;
        return e->AIState == AIStates::Destroying;
    });
    ASSERT_TRUE(reached) << "stuck at " << At(e).x << "," << At(e).z;
    EXPECT_FALSE(throughTheWall);
    EXPECT_LT(DistanceToPlayer(e), 3 + 0.5f) << "the ray meets the player's capsule within 3";
    // The run above ends as soon as the state changes, so the gun gets another second to fire.
    RunFor(1);
    EXPECT_GT(Shots(e).shots, 0);
    EXPECT_TRUE(e->obstacle->enabled());
    EXPECT_FALSE(e->meshAgent->enabled());
}

TEST_F(AgentBrain, AWallOnTheDetectionLayersKeepsItWalkingUntilItSeesThePlayer) {
    Level({0, 0, -3});
    Wall({0, 1, 0}, {8, 2, 1});  // made after the player: the detection sphere still finds it first
    CharacterAgentAI* e = Enemy({0, 0, 3});
    e->detecteLayerMask = LayerMask::Of({kPlayerLayer, kWallLayer});
    RunFor(0.5);
    EXPECT_EQ(e->AIState, AIStates::Movement) << "6 units away but behind the wall";
    // While it has no clear sight the agent may walk right up to stopingDistance; with sight, as
    // checked at the end, it halts at minimumDistance.
    EXPECT_FLOAT_EQ(e->meshAgent->stoppingDistance, e->stopingDistance);
    ASSERT_TRUE(RunUntil(10, [&] { return e->AIState == AIStates::Destroying; }));
    // The wall ends at x = 4 on either side, so 3 leaves a unit of slack. The absolute value
    // accepts a walk round either end.
    EXPECT_GT(std::abs(At(e).x), 3) << "it saw the player past the wall's end";
    EXPECT_FLOAT_EQ(e->meshAgent->stoppingDistance, e->minimumDistance);
}

TEST_F(AgentBrain, StandsAsAnObstacleAndWalksOnlyAfterTheWait) {
    Level({0, 0, -15});
    CharacterAgentAI* e = Enemy({0, 0, 15});
    Step();  // the mesh; the brain sees the player and turns to Movement
    ASSERT_EQ(e->AIState, AIStates::Movement);
    // Sets up by hand the moment after standing: the brain wants to walk while its obstacle still
    // carves the mesh.
    e->obstacle->SetEnabled(true);
    Step();
    EXPECT_FALSE(e->obstacle->enabled()) << "the obstacle goes first";
    EXPECT_FALSE(e->meshAgent->enabled());
    // The two runs bracket the wait: the agent is still off after 0.15 s and on after 0.25 s, both
    // counted from the step above.
    RunFor(0.15);
    EXPECT_FALSE(e->meshAgent->enabled()) << "still waiting for the carved hole to close";
    RunFor(0.1);
    EXPECT_TRUE(e->meshAgent->enabled());
    RunFor(0.5);
    EXPECT_LT(At(e).z, 14.5f) << "walking";
    player->transform().SetPosition({0, 0, -60});  // out of the sphere: back to Idle
    Physics::SyncTransforms();
    Step(2);
    EXPECT_EQ(e->AIState, AIStates::Idle);
    EXPECT_FALSE(e->meshAgent->enabled());
    EXPECT_TRUE(e->obstacle->enabled());
    // currentTime measures the wait before walking, so it has to return to zero or the next walk
    // would start without one.
    EXPECT_FLOAT_EQ(e->currentTime, 0);
}

TEST_F(AgentBrain, AnotherEnemyPathsRoundOneStandingAsAnObstacle) {
    Level({0, 0, -10});
    CharacterAgentAI* stander = Enemy({0, 0, -4});
    // The stander is 6 from the player, inside this 7, so it can stand where it is, right on the
    // walker's straight line along x = 0.
    stander->minimumDistance = 7;
    stander->obstacle->radius = 1.2f;
    CharacterAgentAI* walker = Enemy({0, 0, 6});
    walker->minimumDistance = 2.5f;
    // Stays at this huge value if the stander never stands, which would let the distance check
    // pass for nothing; the assertion on the stander's state rules that out.
    float closest = 1e9f;
    bool reached = RunUntil(12, [&] {
        if (stander->AIState == AIStates::Destroying)
            closest = std::min(closest, glm::length(Horizontal(At(walker) - At(stander))));
        return walker->AIState == AIStates::Destroying;
    });
    ASSERT_EQ(stander->AIState, AIStates::Destroying);
    EXPECT_TRUE(reached) << "walker stuck at " << At(walker).x << "," << At(walker).z;
    // A straight walk would bring the distance close to 0, so staying beyond the obstacle's radius
    // of 1.2 shows a detour.
    EXPECT_GT(closest, 1.2f) << "walked through the carved hole";
}

TEST_F(AgentBrain, AKnockBackStopsTheShootingUntilItFadesThenItReacquires) {
    Level({0, 0, 0});
    CharacterAgentAI* e = Enemy({0, 0, 5});
    ASSERT_TRUE(RunUntil(2, [&] { return e->AIState == AIStates::Destroying; }));
    auto* mover = e->GetComponent<game::CharacterAgentMovement>();
    // Taken before the push, so a shot fired during the knock-back would show up as a difference.
    const int before = Shots(e).shots;
    mover->SetImpact({0, 0, 1}, 12);
    // The state changes inside SetImpact itself; no frame has run yet.
    EXPECT_EQ(e->AIState, AIStates::Impacting);
    Step();
    EXPECT_FALSE(e->meshAgent->enabled());
    ASSERT_TRUE(RunUntil(3, [&] { return e->AIState != AIStates::Impacting; }));
    // Back through Idle: the brain may already have taken its next step (to Movement) this frame.
    EXPECT_TRUE(e->AIState == AIStates::Idle || e->AIState == AIStates::Movement);
    EXPECT_EQ(Shots(e).shots, before) << "no shot while pushed";
    EXPECT_GT(At(e).z, 5.5f) << "pushed away from the player";
    EXPECT_TRUE(RunUntil(3, [&] { return e->AIState == AIStates::Destroying; }));
}

TEST_F(AgentBrain, AKnockBackOnADeadEnemyChangesNothing) {
    Level({0, 0, 0});
    CharacterAgentAI* e = Enemy({0, 0, 5});
    e->AIState = AIStates::Die;
    auto* mover = e->GetComponent<game::CharacterAgentMovement>();
    mover->SetImpact({0, 0, 1}, 12);
    EXPECT_EQ(e->AIState, AIStates::Die);
    // The stored push must stay zero as well as the state: a leftover vector could still move the
    // body later.
    EXPECT_EQ(mover->_impactVector, Vector3(0));
}

TEST_F(AgentBrain, WithoutItsAgentPartsItSaysSoOnceAndWalksStraight) {
    Level({0, 0, -10});
    // Starts before the enemy is made, so a message logged during its creation is counted too.
    LogCapture log;
    CharacterAgentAI* e = Enemy({0, 0, 10}, false);
    RunFor(1);
    int said = 0;
    // Adds one per matching line over a whole second of frames, so a message repeated each frame
    // would give far more than 1.
    for (auto& [level, line] : log.lines) said += line.find("agent brain without") != line.npos;
    EXPECT_EQ(said, 1);
    EXPECT_LT(At(e).z, 7) << "the straight walk of the base brain";
    EXPECT_NEAR(At(e).x, 0, 1e-3f);
}

TEST_F(AgentBrain, AWalkingFrameWithoutAMoveLeavesTheModelAsItIs) {
    Level({0, 0, -10});
    CharacterAgentAI* e = Enemy({0, 0, 10});
    Step();
    e->currentTime = 1;  // no wait: the agent goes on at once
    Transform& model = e->rotationModel->transform();
    const Quaternion before = model.rotation();
    // Makes the distance walked since the last frame exactly zero. Such a step has no direction,
    // and normalising it would put NaN into the model's rotation.
    e->previousPosition = At(e);
    e->Movement();
    EXPECT_EQ(model.rotation(), before);
    EXPECT_FALSE(glm::any(glm::isnan(glm::vec4(model.rotation().x, model.rotation().y,
                                               model.rotation().z, model.rotation().w))));
}

// The agent mover's mends: a fall below the island kills once, a template without walking
// speed is still pushed (not to NaN).
TEST_F(AgentBrain, AFallBelowTheIslandKillsOnce) {
    Level({0, 0, 0});
    CharacterAgentAI* e = Enemy({30, -4.5f, 30});  // off the floor's edge, falling
    int deaths = 0;
    struct Listener : Component {
        int* n = nullptr;
        void Died(game::Character*) { ++*n; }
    };
    auto* l = Make("Listener")->AddComponent<Listener>();
    l->n = &deaths;
    e->GetComponent<game::CharacterHealth>()->OnDeath.AddListener(l, &Listener::Died);
    // Long enough to keep falling after the first death, so a kill repeated on later frames would
    // raise the count above 1.
    RunFor(1.5);
    EXPECT_LT(At(e).y, game::CharacterAgentMovement::kAgentFallHeight);
    EXPECT_EQ(deaths, 1);
}

TEST_F(AgentBrain, ATemplateWithoutWalkingSpeedIsPushedAtFullStrength) {
    Level({0, 0, -30});
    CharacterAgentAI* e = Enemy({0, 0, 5});
    auto* mover = e->GetComponent<game::CharacterAgentMovement>();
    mover->movementSpeed = 0;
    mover->SetSpeed(0);
    // Pushed along x while the player lies along z, so movement in x comes from the push and not
    // from walking.
    mover->SetImpact({1, 0, 0}, 10);
    RunFor(0.5);
    EXPECT_FALSE(std::isnan(At(e).x));
    EXPECT_GT(At(e).x, 1);
}

}  // namespace
}  // namespace arena::test
