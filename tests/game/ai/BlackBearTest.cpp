// The bear's brain: its state table row by row, then the whole strike-and-back-off cycle on a
// mesh against a player whose health its claws reach.

#include "game/ai/BlackBear.h"
#include "game/health/CharacterHealth.h"
#include "game/run/LevelManager.h"
#include "game/weapons/CharacterCollisionWeapon.h"
#include "support/AgentTestContext.h"

namespace arena::test {
namespace {

using game::BlackBearStates;

// Builds a bear piece by piece on a navigation mesh, with the player supplied by the base fixture.
// The tests then either force one state and run one frame, or let the bear act freely.
class Bear : public AgentTestContext {
protected:
    game::BlackBear* bear = nullptr;
    NavMeshAgent* nav = nullptr;

    /// A bear at `feet` with its capsule and agent, as the template assembles it.
    void MakeBear(Vector3 feet) {
        // Staged, so the components are added and configured before Awaken starts them together.
        GameObject* g = world->CreateStaged("Bear");
        g->layer = kEnemyLayer;
        g->transform().SetPosition(feet + Vector3{0, 0.02f, 0});
        g->AddComponent<game::Character>()->characterType = game::CharacterTypes::AI;
        auto* capsule = g->AddComponent<CharacterController>();
        // Half the height of 1.9, which puts the bottom of the capsule at the object's origin, its
        // feet.
        capsule->center = {0, 0.95f, 0};
        capsule->radius = 0.9f;
        capsule->height = 1.9f;
        nav = g->AddComponent<NavMeshAgent>();
        nav->acceleration = 50;
        bear = g->AddComponent<game::BlackBear>();
        world->Awaken(*g);
    }
    float Distance() const { return DistanceToPlayer(bear); }
};

// One row of the state table: the situation before a single frame, and the state and agent
// expected after it.
struct BearRow {
    const char* name;
    BlackBearStates from;
    bool dead;
    bool hasPlayer;
    float playerDistance;
    // Time already spent backing off, in seconds. In a row that enters Flee it is a leftover that
    // must be cleared.
    float fleeTimer;
    BlackBearStates to;
    bool agentStopped;  ///< after the frame; entering Die stops it only on the next frame
};

class BearTable : public Bear, public ::testing::WithParamInterface<BearRow> {};

TEST_P(BearTable, OneFrameTakesTheRowsTransitionOrStep) {
    const BearRow& row = GetParam();
    Level({0, 0, 0});
    MakeBear({0, 0, row.playerDistance});
    Step(2);  // the mesh is built and the agent placed
    // Set after the two frames above, because the bear was already thinking during them and may
    // have changed its state, player or timer.
    bear->AIState = row.from;
    bear->player = row.hasPlayer ? &player->gameObject() : nullptr;
    bear->fleeTimer = row.fleeTimer;
    // A bear that is backing off has its agent stopped, so a row starting in Flee must begin that
    // way to be a true picture of the state.
    nav->isStopped = row.from == BlackBearStates::Flee;
    CharacterOf(bear).characterState =
        row.dead ? game::CharacterConditions::Dead : game::CharacterConditions::Normal;
    // Taken after the setup frames, so that it measures the movement of the one frame under test.
    const float before = Distance();
    Step();
    EXPECT_EQ(bear->AIState, row.to);
    EXPECT_EQ(nav->isStopped, row.agentStopped);
    // Only the flee step itself moves the bear away within one frame.
    const bool fled = row.from == BlackBearStates::Flee && row.to == BlackBearStates::Flee;
    if (fled) {
        // The step is speed times frame time, made without the agent, which is stopped. The timer
        // grows by the same frame time.
        EXPECT_NEAR(Distance() - before, bear->fleeSpeed * Time::DeltaTime(), 1e-3f);
        EXPECT_FLOAT_EQ(bear->fleeTimer, row.fleeTimer + Time::DeltaTime());
    } else if (row.to == BlackBearStates::Flee) {
        // Entering Flee restarts the timer: the row that starts at 0.7 must end at 0, or the bear
        // would turn back at once.
        EXPECT_EQ(bear->fleeTimer, 0);
    }
}

constexpr auto I = BlackBearStates::Idle, M = BlackBearStates::Movement, F = BlackBearStates::Flee,
               D = BlackBearStates::Die;

// The times 0.2 and 0.51 lie on either side of the half second that backing off lasts. A dead bear
// goes to Die from each living state, whatever the distance or timer. BackingOffDeadDies expects a
// stopped agent because Flee had already stopped it.
INSTANTIATE_TEST_SUITE_P(
    Rows, BearTable,
    ::testing::Values(BearRow{"IdleWithNobodyToChaseStays", I, false, false, 6, 0, I, false},
                      BearRow{"IdleWithAPlayerChases", I, false, true, 6, 0, M, false},
                      BearRow{"IdleDeadDies", I, true, true, 6, 0, D, false},
                      BearRow{"ChasingFarKeepsChasing", M, false, true, 6, 0, M, false},
                      BearRow{"ChasingUpCloseBacksOff", M, false, true, 1.5f, 0.7f, F, true},
                      BearRow{"ChasingDeadDies", M, true, true, 6, 0, D, false},
                      BearRow{"BackingOffWithinItsTimeGoesOn", F, false, true, 1.5f, 0.2f, F, true},
                      BearRow{"BackingOffPastItsTimeChasesAgain", F, false, true, 4, 0.51f, M,
                              false},
                      BearRow{"BackingOffDeadDies", F, true, true, 1.5f, 0.2f, D, true},
                      BearRow{"DeadStaysDeadAndStands", D, false, true, 6, 0, D, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Bear, ItClosesInStrikesOnceBacksOffAndComesOnAgain) {
    Level({0, 0, 0});
    auto* level = Make("Level")->AddComponent<game::LevelManager>();
    // The level and its player are put in place before the bear is made, so they are there from
    // its first frame.
    game::LevelManager::Instance = level;
    level->playerCharacter = &CharacterOf(player);
    auto* health = player->GetComponent<game::CharacterHealth>();
    MakeBear({0, 0, 5});
    auto* claws = bear->gameObject().AddComponent<game::CharacterCollisionWeapon>();
    // The claws have to reach the player before the bear comes close enough to turn away;
    // otherwise it would back off without having done harm, which the health check below catches.
    claws->attackRange = 1.7f;
    claws->attackLayer = LayerMask::Of({kPlayerLayer});
    claws->damage = 2;
    // Kept before the first frame of the chase, as the later check compares against it.
    const int full = health->currentHealth;

    ASSERT_TRUE(RunUntil(5, [&] { return bear->AIState == BlackBearStates::Flee; }))
        << "the bear never closed in; it stands " << Distance() << " away";
    // Measured in the frame where Flee begins, so it is both the nearest point of the attack and
    // the start of the retreat.
    const float closest = Distance();
    EXPECT_LT(closest, bear->fleeTriggerDistance);
    ASSERT_TRUE(RunUntil(1, [&] { return bear->AIState == BlackBearStates::Movement; }));
    // Half a second at 6 units per second: about three units back, facing away.
    EXPECT_NEAR(Distance() - closest, bear->fleeSpeed * bear->fleeTime, 0.5f);
    // A negative dot product means that the bear's forward direction points away from the player.
    EXPECT_LT(glm::dot(bear->transform().forward(), Horizontal(At(player) - At(bear))), 0);
    EXPECT_LT(health->currentHealth, full) << "it backed off before its claws were in reach";
    const float backedOff = Distance();
    RunFor(1);
    // One second of chasing must win back more than 0.8 units, which shows real approach and not
    // just a change of state.
    EXPECT_LT(Distance(), backedOff - 0.8f) << "it does not come on again";
}

}  // namespace
}  // namespace arena::test
