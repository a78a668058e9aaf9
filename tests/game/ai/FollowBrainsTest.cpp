// The follower brains' state tables (one transition or one action per frame), the oyster's
// short look-out, the space crab firing its own gun where it stands, and the follower walking
// round a wall to the player. Last, the shooter and the crab holding their fire while a wall
// stands between them and the player.

#include "engine/physics/Physics.h"
#include "game/ai/CharacterFollowAI.h"
#include "game/ai/CharacterFollowAgentAI.h"
#include "game/ai/CharacterFollowOysterAI.h"
#include "game/ai/EnemyWeapon.h"
#include "game/ai/SpaceCrabFollowAgentAI.h"
#include "support/AgentTestContext.h"

namespace arena::test {
namespace {

using game::AIStates;

/// An enemy gun that counts the shots it is asked to spawn.
class CountingGun : public game::EnemyWeapon {
public:
    // Counts calls to SpawnBullet, not bullets. The base class still decides when a shot is due,
    // so its cooldown applies to this count.
    int shots = 0;
    // Returns null and creates nothing, so no bullet can reach the player and disturb a test.
    GameObject* SpawnBullet(GameObject*, Vector3) override {
        ++shots;
        return nullptr;
    }
};

// Selects the brain class a fixture creates. FollowBrainTable gives the crab to whatever is not
// Follow or FollowAgent, and WallBetween gives the plain agent brain to whatever is not SpaceCrab,
// so a new kind needs its own branch there.
enum class Kind { Follow, FollowAgent, SpaceCrab, Shooter };

// One row of the state table: the situation before a single frame (from, playerDistance, dead) and
// what must hold after it (to, fires, stands). Rows are filled by position, so the order of the
// fields matters.
struct Case {
    // Becomes the end of the test's name, so it must be unique in the suite and made of letters,
    // digits or underscores, as GoogleTest requires.
    const char* name;
    Kind kind;
    AIStates from;
    float playerDistance;  ///< 60: outside the detection sphere
    // Marks the character as dead but leaves the brain's state at from; the brain has to notice
    // the death by itself.
    bool dead;
    AIStates to;
    bool fires;   ///< the crab's gun or the weapon fired
    bool stands;  ///< an agent brain switched its obstacle on
};

// Builds one brain at the origin with the player far away, so that the test can then force a state
// and a distance and watch exactly one frame.
class FollowBrainTable : public AgentTestContext, public ::testing::WithParamInterface<Case> {
protected:
    game::CharacterAI* brain = nullptr;
    CountingGun* gun = nullptr;

    void SetUp() override {
        // At 60 the player is outside the detection sphere, so the first step below cannot give
        // the brain a target.
        Level({0, 0, -60});
        const Case& c = GetParam();
        if (c.kind == Kind::Follow)
            brain = Enemy<game::CharacterFollowAI>({0, 0, 0}, false);
        else if (c.kind == Kind::FollowAgent)
            brain = Enemy<game::CharacterFollowAgentAI>({0, 0, 0});
        else
            brain = Enemy<game::SpaceCrabFollowAgentAI>({0, 0, 0});
        gun = brain->gameObject().AddComponent<CountingGun>();
        // Template and fire point are both needed: without either, the weapon skips the shot
        // before SpawnBullet and the count would stay 0 for the wrong reason.
        gun->bulletPrefab = Make("Shot");
        gun->firePosition = &brain->transform();
        Step();  // the mesh; nobody in sight yet
    }
};

TEST_P(FollowBrainTable, OneTransitionOrOneActionPerFrame) {
    const Case& c = GetParam();
    player->transform().SetPosition({0, 0.02f, -c.playerDistance});
    // The player was moved by hand, so physics has to take over the new position before the brain
    // searches for it in the next step.
    Physics::SyncTransforms();
    if (c.dead) CharacterOf(brain).characterState = game::CharacterConditions::Dead;
    // Set after the step in SetUp, so nothing the brain did there can replace the row's starting
    // state.
    brain->AIState = c.from;
    // A new gun waits one fire rate before its first shot. Clearing that time on both weapons
    // means a silent frame is the brain's choice and not a cooldown.
    gun->_nextFireTime = 0;
    Shots(brain)._nextFireTime = 0;
    // Null for the straight follower, which is made without agent parts.
    auto* obstacle = brain->GetComponent<NavMeshObstacle>();
    // Switched off first, so that finding it on after the step proves the brain did it in this
    // very frame.
    if (obstacle) obstacle->SetEnabled(false);
    Step();
    EXPECT_EQ(brain->AIState, c.to);
    // Sums both weapons: a row that expects no fire needs both to be silent, while one shot from
    // either satisfies a row that expects it.
    EXPECT_EQ(gun->shots + Shots(brain).shots > 0, c.fires);
    // A missing obstacle counts as not standing, so rows of the straight follower must say false
    // here.
    EXPECT_EQ(obstacle && obstacle->enabled(), c.stands);
}

// Within attack range, seen but too far to attack, and out of sight. The rows hold as long as the
// brains' default ranges keep 5, 15 and 60 in these three bands.
constexpr float kIn = 5, kOut = 15, kGone = 60;
using S = AIStates;

// A transition uses up the frame, and the action follows in the next one.
// AgentMovementInRangeAttacks thus ends in Destroying with stands false, and
// AgentDestroyingStandsWithoutFiring, which starts there, has it true. Death comes before range: a
// dead brain at distance 5 goes to Die without standing or firing.
INSTANTIATE_TEST_SUITE_P(
    Brains, FollowBrainTable,
    ::testing::Values(
        // The straight follower: it closes in and stands; no attack, nothing once dead.
        Case{"FollowIdleDeadDies", Kind::Follow, S::Idle, kIn, true, S::Die, false, false},
        Case{"FollowIdleSeesOutOfRange", Kind::Follow, S::Idle, kOut, false, S::Movement, false,
             false},
        Case{"FollowIdleInRangeStays", Kind::Follow, S::Idle, kIn, false, S::Idle, false, false},
        Case{"FollowMovementInRangeStands", Kind::Follow, S::Movement, kIn, false, S::Idle, false,
             false},
        Case{"FollowMovementLosesTarget", Kind::Follow, S::Movement, kGone, false, S::Idle, false,
             false},
        Case{"FollowMovementDeadDies", Kind::Follow, S::Movement, kOut, true, S::Die, false, false},
        Case{"FollowDestroyingDoesNothing", Kind::Follow, S::Destroying, kIn, false, S::Destroying,
             false, false},
        Case{"FollowImpactingDoesNothing", Kind::Follow, S::Impacting, kIn, false, S::Impacting,
             false, false},
        // The agent follower: it stands as an obstacle in range and never fires.
        Case{"AgentIdleInRangeStays", Kind::FollowAgent, S::Idle, kIn, false, S::Idle, false,
             false},
        Case{"AgentIdleOutOfRangeWalks", Kind::FollowAgent, S::Idle, kOut, false, S::Movement,
             false, false},
        Case{"AgentMovementInRangeAttacks", Kind::FollowAgent, S::Movement, kIn, false,
             S::Destroying, false, false},
        Case{"AgentMovementLosesTarget", Kind::FollowAgent, S::Movement, kGone, false, S::Idle,
             false, false},
        Case{"AgentDestroyingStandsWithoutFiring", Kind::FollowAgent, S::Destroying, kIn, false,
             S::Destroying, false, true},
        Case{"AgentDestroyingOutOfRangeWalks", Kind::FollowAgent, S::Destroying, kOut, false,
             S::Movement, false, false},
        Case{"AgentDestroyingLosesTarget", Kind::FollowAgent, S::Destroying, kGone, false, S::Idle,
             false, false},
        Case{"AgentDestroyingDeadDies", Kind::FollowAgent, S::Destroying, kIn, true, S::Die, false,
             false},
        // The space crab: in range it stands and fires from Idle; it never enters Destroying.
        Case{"CrabIdleInRangeFires", Kind::SpaceCrab, S::Idle, kIn, false, S::Idle, true, true},
        Case{"CrabIdleOutOfRangeWalks", Kind::SpaceCrab, S::Idle, kOut, false, S::Movement, false,
             false},
        Case{"CrabMovementInRangeStops", Kind::SpaceCrab, S::Movement, kIn, false, S::Idle, false,
             false},
        Case{"CrabMovementLosesTarget", Kind::SpaceCrab, S::Movement, kGone, false, S::Idle, false,
             false},
        Case{"CrabIdleDeadDies", Kind::SpaceCrab, S::Idle, kIn, true, S::Die, false, false},
        Case{"CrabDestroyingDoesNothing", Kind::SpaceCrab, S::Destroying, kIn, false, S::Destroying,
             false, false}),
    [](const auto& info) { return std::string(info.param.name); });

class FollowBrain : public AgentTestContext {};

TEST_F(FollowBrain, AFollowerWalksRoundAWallAndStandsBesideThePlayer) {
    Level({0, 0, -6});
    Wall({0, 1, 0}, {14, 2, 1});
    auto* f = Enemy<game::CharacterFollowAgentAI>({0, 0, 6});
    // Small enough that it has to come right up to the player, past the wall, before it may stand.
    f->minimumDistance = 1.5f;
    bool through = false;
    ASSERT_TRUE(RunUntil(15,
                         [&] {
                             // Once set, the flag stays set, so a single frame inside the wall (x
                             // from -7 to 7, half thickness 0.5) fails the test even if the
                             // follower comes out again.
                             through |= std::abs(At(f).z) < 0.6f && std::abs(At(f).x) < 7;
                             return f->AIState == AIStates::Destroying;
                         }))
        << "stuck at " << At(f).x << "," << At(f).z;
    EXPECT_FALSE(through);
    // The range is measured by a ray to the surface of the player's capsule, so the distance
    // between centres may be a little over 1.5.
    EXPECT_LT(DistanceToPlayer(f), 1.5f + 0.5f);
    EXPECT_EQ(Shots(f).shots, 0) << "a follower bites by contact, it does not fire";
}

TEST_F(FollowBrain, TheCrabFiresAtItsGunsCadenceWhileItStandsInRange) {
    Level({0, 0, -5});
    auto* crab = Enemy<game::SpaceCrabFollowAgentAI>({0, 0, 0});
    auto* gun = crab->gameObject().AddComponent<CountingGun>();
    gun->bulletPrefab = Make("Shot");
    gun->firePosition = &crab->transform();
    gun->fireRate = 0.5f;
    // With the first shot waiting one fire rate, shots fall due at 0.5, 1.0, 1.5 and 2.0 s. The
    // extra 0.05 s absorbs frame rounding, and the fifth is not due until 2.5 s.
    RunFor(2.05);
    EXPECT_EQ(crab->Weapon.Get(), gun) << "looked up on the figure";
    EXPECT_EQ(gun->shots, 4);
    EXPECT_EQ(Shots(crab).shots, 0) << "the figure's other weapon stays silent";
}

TEST_F(FollowBrain, TheOysterLooksOnlyAsFarAsItsSpitAndSnapsToFaceIt) {
    Level({0, 0, -60});
    auto* oyster = Enemy<game::CharacterFollowOysterAI>({0, 0, 0});
    auto* w = oyster->gameObject().AddComponent<game::CharacterOysterWeapon>();
    // The weapon's range and layer limit the search here: the player at 6 must be missed, while 3
    // and 3.5 lie inside the 4.
    w->Bubble_attackRange = 4;
    w->BubbleattackLayer = LayerMask::Of({kPlayerLayer});
    oyster->weapon = w;
    oyster->model = oyster->rotationModel;
    Step();
    // The miss comes first, while no earlier case has given the oyster a target. The two hits lie
    // 90 degrees apart, so the last one needs a real turn.
    const struct {
        Vector3 player;
        bool found;
    } cases[] = {{{0, 0.02f, -6}, false}, {{3, 0.02f, 0}, true}, {{0, 0.02f, 3.5f}, true}};
    for (const auto& c : cases) {
        player->transform().SetPosition(c.player);
        Physics::SyncTransforms();
        // Called directly and just once, so a turn spread over several frames would not be
        // finished when the facing is checked.
        oyster->Idle();
        ASSERT_EQ(oyster->target() != nullptr, c.found) << c.player.x << "," << c.player.z;
        if (!c.found) continue;
        const Vector3 f = oyster->model->transform().forward();
        const Vector3 to = glm::normalize(c.player - At(oyster));
        // A dot product of 0.999 allows about 2.5 degrees of error.
        EXPECT_GT(glm::dot(f, to), 0.999f) << "turned at once, not blended";
    }
}

struct SightCase {
    const char* name;
    Kind kind;
    bool wallHidesThePlayer;  ///< the wall's layer is on the brain's sight-blocking layers
};

// Puts a brain and the player 3 units either side of a wall, close enough to fire at once if the
// wall does not count as blocking sight.
class WallBetween : public AgentTestContext, public ::testing::WithParamInterface<SightCase> {
protected:
    game::CharacterAgentAI* brain = nullptr;
    CountingGun* gun = nullptr;

    // As in the shipped level: the wall is made before the player, and the detection sphere
    // searches only the player's layer.
    void SetUp() override {
        // Built piece by piece instead of through Level, which makes the player before a wall can
        // be added.
        Ground({0, 0, 0}, {40, 1, 40});
        Wall({0, 1, 0}, {8, 2, 1});
        player = Figure({0, 0, -3});
        Make("NavMesh")->AddComponent<NavMeshSurface>();
        const SightCase& c = GetParam();
        if (c.kind == Kind::SpaceCrab)
            brain = Enemy<game::SpaceCrabFollowAgentAI>({0, 0, 3});
        else
            brain = Enemy<game::CharacterAgentAI>({0, 0, 3});
        // The blind cases keep the brain's default layers, so this one field is the sole
        // difference within each pair.
        if (c.wallHidesThePlayer) brain->sightBlockingLayers = LayerMask::Of({kWallLayer});
        gun = brain->gameObject().AddComponent<CountingGun>();
        gun->bulletPrefab = Make("Shot");
        gun->firePosition = &brain->transform();
    }
    // The crab fires the added gun and the shooter the figure's other weapon; the sum lets one
    // test body serve both.
    int Fired() const { return gun->shots + Shots(brain).shots; }
};

TEST_P(WallBetween, HoldsItsFireUntilItHasWalkedRoundTheWall) {
    RunFor(0.6);
    // The control case: it shows that 0.6 s at this distance is enough for a shot, so the silence
    // demanded below is due to the sight layers and not to range or cooldown.
    if (!GetParam().wallHidesThePlayer) {
        EXPECT_GT(Fired(), 0) << "with the wall off its sight layers it fires into the wall";
        return;
    }
    EXPECT_EQ(Fired(), 0) << "it fired through the wall";
    // Holding fire is not enough; it must be walking towards a clear view.
    EXPECT_EQ(brain->AIState, AIStates::Movement);
    ASSERT_TRUE(RunUntil(10, [&] { return Fired() > 0; })) << "it never came round the wall";
    // The wall ends at x = 4, and 3 leaves a unit of slack. The absolute value allows either way
    // round.
    EXPECT_GT(std::abs(At(brain).x), 3) << "it fired from behind the wall, at " << At(brain).x;
}

// Both brains run with and without the wall on their sight layers, so each Held case has a Blind
// partner in the same layout.
INSTANTIATE_TEST_SUITE_P(Brains, WallBetween,
                         ::testing::Values(SightCase{"ShooterBlind", Kind::Shooter, false},
                                           SightCase{"ShooterHeld", Kind::Shooter, true},
                                           SightCase{"CrabBlind", Kind::SpaceCrab, false},
                                           SightCase{"CrabHeld", Kind::SpaceCrab, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace arena::test
