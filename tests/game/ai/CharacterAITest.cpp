// The enemy brain: the state table one transition per frame, detection by the first collider
// only, the strict attack distance, firing at the weapon's rate, frozen enemies, the trap pool,
// the flee step, the figure's attack pose at each shot, and the tower brain.

#include "engine/anim/Animator.h"
#include "engine/physics/Physics.h"
#include "game/ai/CharacterAI.h"
#include "game/ai/CharacterTowerAI.h"
#include "game/run/LevelManager.h"
#include "game/weapons/CharacterWeapon.h"
#include "support/MovementTestContext.h"

namespace arena::test {
namespace {

using game::AIStates;
using game::CharacterAI;
using game::CharacterConditions;

// The single layer that the brains search. The enemy is put on layer 10, so its own collider is
// not among the results.
constexpr int kPlayerLayer = 8;

/// A weapon that counts its shots instead of spawning bullets.
class CountingWeapon : public game::CharacterWeapon {
public:
    int shots = 0;
    // Runs where a bullet would be made, after the weapon has decided to fire, so `shots` counts
    // real shots and not requests. Returning null means that no bullet exists afterwards.
    GameObject* SpawnBullet(GameObject*, Vector3) override {
        ++shots;
        return nullptr;
    }
};

// A player, and an enemy 15 units away with a weapon, a separate model to turn and a brain, on
// flat ground. The tests set the brain's state and the distance, run frames, and read back state,
// movement and shots.
class Brain : public MovementTestContext {
protected:
    game::CharacterMovement* player = nullptr;
    game::CharacterMovement* enemy = nullptr;
    CharacterAI* brain = nullptr;
    CountingWeapon* weapon = nullptr;
    // A child of the enemy that the brain rotates in place of the enemy itself, so facing is read
    // from here and position from the enemy.
    GameObject* model = nullptr;

    void SetUp() override {
        Ground({0, 0, 0}, {200, 1, 200});
        player = Figure({0, 0, 0});
        enemy = Figure({0, 0, 15}, game::CharacterTypes::AI);
        enemy->gameObject().layer = 10;
        model = Make("Model", &enemy->transform());
        weapon = enemy->gameObject().AddComponent<CountingWeapon>();
        weapon->firePosition = &model->transform();
        // Seconds between two shots, not shots per second.
        weapon->fireRate = 0.25f;
        // The brain comes last, because Add needs the enemy and the model to exist.
        brain = Add<CharacterAI>();
        Step();  // let the physics world see both figures
    }

    // Adds a brain of the given class with the same search layer and model, so the Tower fixture
    // can swap the class and keep the rest.
    template <class B>
    B* Add() {
        auto* b = enemy->gameObject().AddComponent<B>();
        b->detecteLayerMask = LayerMask::Of({kPlayerLayer});
        b->rotationModel = model;
        return b;
    }

    /// Puts the player `distance` units in front of the enemy (along -z).
    void PlayerAt(float distance) {
        // The player takes the enemy's height, so the distance between the two is exactly the
        // number given.
        const Vector3 e = enemy->transform().position();
        player->transform().SetPosition({e.x, e.y, e.z - distance});
        // Pushes the new position to the colliders now; without this, a search in the next frame
        // could still find the player at the old place.
        Physics::SyncTransforms();
    }
    game::Character& EnemyCharacter() { return CharacterOf(enemy); }
};

// One row: a forced state and a distance, then the state, walking and firing expected after one
// frame. A frame that changes state does not also act, so `walks` and `fires` are false wherever
// `from` and `to` differ.
struct TableCase {
    const char* name;
    AIStates from;
    float playerDistance;  ///< 0: the player is far outside the sphere
    bool dead;
    AIStates to;
    bool walks;  ///< the state's action ran: the enemy moved
    bool fires;
};

class StateTable : public Brain, public ::testing::WithParamInterface<TableCase> {};

TEST_P(StateTable, OneTransitionOrOneActionPerFrame) {
    const TableCase& c = GetParam();
    // 0 is a marker rather than a distance, and becomes 60 units, beyond the brain's search.
    PlayerAt(c.playerDistance == 0 ? 60 : c.playerDistance);
    if (c.dead) EnemyCharacter().characterState = CharacterConditions::Dead;
    brain->AIState = c.from;
    // The weapon is ready at once, so whether it fires depends on the state alone.
    weapon->_nextFireTime = 0;
    const Vector3 before = enemy->transform().position();
    Step();
    EXPECT_EQ(brain->AIState, c.to);
    // The mover may run before or after the brain in a frame: a walking input is either spent
    // (the enemy moved) or still pending for the mover's next turn.
    const float moved = glm::length(Horizontal(enemy->transform().position() - before));
    // Input that has not been used yet counts as walking, which keeps the test independent of the
    // order in which the two components update.
    const bool pending = enemy->_horizontalMovement != 0 || enemy->_verticalMovement != 0;
    EXPECT_EQ(moved > 1e-3f || pending, c.walks) << moved;
    EXPECT_EQ(weapon->shots, c.fires ? 1 : 0);
}

// The attack distance is 10 and the test for it is strict: at 5 Movement turns into Destroying, at
// exactly 10 it keeps walking. Idle goes to Movement even at 3, because attacking is reached from
// Movement and takes another frame. Flee and Impacting stay as they are: the update has no step of
// its own for them.
INSTANTIATE_TEST_SUITE_P(
    CharacterAI, StateTable,
    ::testing::Values(
        TableCase{"IdleDeadDies", AIStates::Idle, 5, true, AIStates::Die, false, false},
        TableCase{"IdleSeesTarget", AIStates::Idle, 15, false, AIStates::Movement, false, false},
        TableCase{"IdleCloseTargetWalksFirst", AIStates::Idle, 3, false, AIStates::Movement, false,
                  false},
        TableCase{"IdleNothing", AIStates::Idle, 0, false, AIStates::Idle, false, false},
        TableCase{"MovementDeadDies", AIStates::Movement, 15, true, AIStates::Die, false, false},
        TableCase{"MovementLosesTarget", AIStates::Movement, 0, false, AIStates::Idle, false,
                  false},
        TableCase{"MovementInRange", AIStates::Movement, 5, false, AIStates::Destroying, false,
                  false},
        TableCase{"MovementWalks", AIStates::Movement, 15, false, AIStates::Movement, true, false},
        TableCase{"MovementAtExactlyTheDistanceWalks", AIStates::Movement, 10, false,
                  AIStates::Movement, true, false},
        TableCase{"DestroyingDeadDies", AIStates::Destroying, 5, true, AIStates::Die, false, false},
        TableCase{"DestroyingLosesTarget", AIStates::Destroying, 0, false, AIStates::Idle, false,
                  false},
        TableCase{"DestroyingOutOfRange", AIStates::Destroying, 15, false, AIStates::Movement,
                  false, false},
        TableCase{"DestroyingFiresStanding", AIStates::Destroying, 5, false, AIStates::Destroying,
                  false, true},
        TableCase{"FleeDoesNothing", AIStates::Flee, 3, false, AIStates::Flee, false, false},
        TableCase{"DieStays", AIStates::Die, 5, false, AIStates::Die, false, false},
        TableCase{"ImpactingStays", AIStates::Impacting, 5, false, AIStates::Impacting, false,
                  false}),
    [](const auto& info) { return info.param.name; });

TEST_F(Brain, WalksTowardThePlayerAndTurnsItsModel) {
    PlayerAt(18);
    brain->AIState = AIStates::Movement;
    // Thirty frames of 1/300 s are a tenth of a second, in which the enemy must cover more than
    // half a unit.
    Step(30);
    EXPECT_LT(enemy->transform().position().z, 15 - 0.5f);
    // The model turned toward -z (the player), part of the way each frame.
    EXPECT_LT(model->transform().forward().z, -0.9f);
}

TEST_F(Brain, ApproachesStopsStrictlyInsideTheDistanceAndAttacks) {
    // Inside the search but beyond the attack distance of 10, so the enemy has to go from Idle
    // through Movement to Destroying by itself.
    PlayerAt(14);
    RunFor(2);
    EXPECT_EQ(brain->AIState, AIStates::Destroying);
    const float d = math::Distance(enemy->transform().position(), player->transform().position());
    // Both bounds matter: the upper one shows that it came into range, the lower one that it did
    // not keep walking afterwards.
    EXPECT_LT(d, brain->minimumDistance);
    EXPECT_GT(d, brain->minimumDistance - 0.2f);  // it stopped as soon as it was in range
    EXPECT_GT(weapon->shots, 0);
}

TEST_F(Brain, APlayerLeavingTheSphereReturnsTheAttackerToIdleNextFrame) {
    PlayerAt(5);
    brain->AIState = AIStates::Destroying;
    // One attacking frame with the player in range, so the brain holds a target before the player
    // leaves.
    Step();
    PlayerAt(40);
    Step();
    EXPECT_EQ(brain->AIState, AIStates::Idle);
    // The target is cleared along with the state, so no later step can use a player who is out of
    // reach.
    EXPECT_EQ(brain->target(), nullptr);
}

TEST_F(Brain, OnlyTheFirstColliderFoundCounts) {
    // Results come in creation order: a crate on the searched layer made before a second
    // player figure hides that figure while it is there.
    GameObject* crate = Make("Crate");
    crate->layer = kPlayerLayer;
    crate->transform().SetPosition(enemy->transform().position() + Vector3{3, 1, 0});
    // The crate has a collider on the searched layer but no Character, so it can be found without
    // being a target.
    crate->AddComponent<BoxCollider>()->size = {1, 1, 1};
    GameObject* late = world->CreateStaged("LatePlayer");
    late->layer = kPlayerLayer;
    late->transform().SetPosition(enemy->transform().position() + Vector3{0, 0, -4});
    late->AddComponent<game::Character>();
    late->AddComponent<CharacterController>()->center = {0, 1, 0};
    world->Awaken(*late);
    // The fixture's own player was created before the crate and would be found first, so it is
    // switched off.
    player->gameObject().SetActive(false);
    Step();
    // The search does not go on to the second result: the figure 4 units away is ignored while the
    // crate comes first.
    EXPECT_FALSE(brain->DetecteTarget());
    EXPECT_EQ(brain->target(), nullptr);
    crate->SetActive(false);
    // A frame lets the physics world drop the crate before the next search.
    Step();
    EXPECT_TRUE(brain->DetecteTarget());
    EXPECT_EQ(brain->target(), late->GetComponent<game::Character>());
}

TEST_F(Brain, FiresAtTheWeaponsRateWhateverTheFrameRate) {
    PlayerAt(5);
    brain->AIState = AIStates::Destroying;
    weapon->_nextFireTime = 0;
    RunFor(2);  // 600 frames asking to shoot
    // With 0.25 s between shots, two seconds hold the first shot and seven more: 2 / 0.25 = 8.
    EXPECT_EQ(weapon->shots, 8);
}

TEST_F(Brain, AFrozenEnemyTurnsButDoesNotWalkAndStillFires) {
    PlayerAt(18);
    brain->AIState = AIStates::Movement;
    // Freezing is a condition of the character, not a state of the brain, so the state machine
    // goes on running in Movement.
    EnemyCharacter().characterState = CharacterConditions::Frozen;
    const Vector3 before = enemy->transform().position();
    Step(30);
    // The brain still asks to walk; this checks that the figure does not move.
    EXPECT_LT(glm::length(Horizontal(enemy->transform().position() - before)), 1e-3f);
    EXPECT_LT(model->transform().forward().z, -0.9f);
    // Moved into range so that the attack can be checked under the same frozen condition.
    PlayerAt(5);
    brain->AIState = AIStates::Destroying;
    weapon->_nextFireTime = 0;
    Step();
    EXPECT_EQ(weapon->shots, 1);
}

TEST_F(Brain, TheAnimatorFollowsTheState) {
    auto* animator = enemy->gameObject().AddComponent<Animator>();
    // A minimal controller with just the two flags that UpdateAnimator sets. One looping state is
    // enough, since the flags are read directly.
    animator->controller = AnimatorController::FromJson(Json::parse(R"({
        "parameters": [{"name": "Walking", "type": "Bool"}, {"name": "Idle", "type": "Bool"}],
        "defaultState": "Stand", "states": [{"name": "Stand", "length": 1, "loop": true}]})"));
    EnemyCharacter().characterAnimator = animator;
    const struct {
        AIStates state;
        bool walking, idle;
    } cases[] = {{AIStates::Movement, true, false},
                 {AIStates::Idle, false, true},
                 {AIStates::Destroying, false, true},
                 {AIStates::Die, false, false}};
    for (const auto& c : cases) {
        brain->AIState = c.state;
        // Called directly and not through a frame, so the state machine cannot change the state
        // that the row has just set.
        brain->UpdateAnimator();
        // Standing to attack counts as idle, while a dead enemy has both flags off.
        EXPECT_EQ(animator->GetBool("Walking"), c.walking) << int(c.state);
        EXPECT_EQ(animator->GetBool("Idle"), c.idle) << int(c.state);
    }
}

TEST_F(Brain, EachShotPlaysTheFiguresAttackPoseWhichEndsBeforeTheNextShot) {
    auto* animator = enemy->gameObject().AddComponent<Animator>();
    // The real "Character" controller from the assets, because the length of its attack pose is
    // what is being tested.
    animator->controller = AssetLibrary<AnimatorController>::Get().Require("Character");
    EnemyCharacter().characterAnimator = animator;
    PlayerAt(5);
    brain->AIState = AIStates::Destroying;
    weapon->_nextFireTime = 0;
    Step();
    ASSERT_EQ(weapon->shots, 1);
    EXPECT_EQ(animator->CurrentStateName(), "Attack");
    // 0.21 s falls between the end of the pose at 0.2 s and the next shot at 0.25 s, so the figure
    // must have left the pose without having fired again.
    RunFor(0.21f);  // the pose lasts 0.2 s, the weapon waits 0.25 s
    EXPECT_EQ(weapon->shots, 1);
    EXPECT_NE(animator->CurrentStateName(), "Attack");
    // 0.21 + 0.05 = 0.26 s since the first shot, just past the wait of 0.25 s.
    RunFor(0.05f);
    EXPECT_EQ(weapon->shots, 2);
    EXPECT_EQ(animator->CurrentStateName(), "Attack");
    // A player's figure does not lunge at its own shots.
    EnemyCharacter().characterType = game::CharacterTypes::Player;
    // Lets the pose from the second shot run out first, or it would be mistaken for one started by
    // the third. It is also too short for another shot to fall due.
    RunFor(0.21f);
    // Makes the weapon ready, so the third shot comes in the very next frame.
    weapon->_nextFireTime = 0;
    Step();
    EXPECT_EQ(weapon->shots, 3);
    EXPECT_NE(animator->CurrentStateName(), "Attack");
}

TEST_F(Brain, TrapDamageUsesItsOwnPoolAndRemovesWithoutADeathEvent) {
    auto* health = enemy->GetComponent<game::CharacterHealth>();
    int deaths = 0;
    // The listener is a component because the event is bound to an object and one of its methods.
    // It counts through a pointer into the test, so `n` must be set before the event can fire.
    struct Listener : Component {
        int* n = nullptr;
        void Died(game::Character*) { ++*n; }
    };
    auto* l = Make("Listener")->AddComponent<Listener>();
    l->n = &deaths;
    health->OnDeath.AddListener(l, &Listener::Died);
    // A Ref turns empty when its object is destroyed, so it can be tested safely after the enemy
    // is gone; a plain pointer could not.
    Ref<GameObject> enemyObject = &enemy->gameObject();
    brain->TakeDamage(30);
    // The brain's own pool starts at 50: 50 - 30 = 20. The health component stays at 100, as the
    // two are separate.
    EXPECT_FLOAT_EQ(brain->health, 20);
    EXPECT_EQ(health->currentHealth, 100);
    Step();
    // The enemy survives with 20 left, even after a full frame.
    ASSERT_TRUE(enemyObject);
    // Takes the pool to exactly 0, which is enough to remove the enemy. The removal is checked
    // after a frame.
    brain->TakeDamage(20);
    Step();
    EXPECT_FALSE(enemyObject);
    // Removal by this path bypasses OnDeath, so anything that counts kills through that event does
    // not see it.
    EXPECT_EQ(deaths, 0);
}

TEST_F(Brain, TheFleeStepMovesAwayAndCountsItsTime) {
    PlayerAt(4);
    Step();
    // The search also stores the target, which the distance test and the flee step then work from.
    ASSERT_TRUE(brain->DetecteTarget());
    EXPECT_TRUE(brain->DetecteFleeTriggerDistance());
    const float z0 = enemy->transform().position().z;
    // Calls the step directly with no frames between, so nothing else moves the enemy. Each call
    // covers 15 / 300 = 0.05 units, and 150 calls make 7.5.
    for (int i = 0; i < 150; ++i) brain->Flee();  // 0.5 s of frames at 1/300 s
    EXPECT_NEAR(enemy->transform().position().z - z0, 15 * 0.5f, 0.1f);
    EXPECT_FALSE(brain->FleeTimer());  // 0.5 is not beyond 0.5
    // One more frame time takes the timer past the limit, which the strict comparison needs.
    brain->Flee();
    EXPECT_TRUE(brain->FleeTimer());
}

// The same scene with the tower's brain in place of the walking one.
class Tower : public Brain {
protected:
    game::CharacterTowerAI* tower = nullptr;
    void SetUp() override {
        Brain::SetUp();
        // Removed at once and not at the end of the frame, so that two brains never drive the same
        // enemy and weapon.
        DestroyImmediate(brain);
        tower = Add<game::CharacterTowerAI>();
        Step();
    }
};

TEST_F(Tower, FiresOnlyWhileThePlayerIsInRange) {
    weapon->_nextFireTime = 0;
    PlayerAt(5);
    Step();
    EXPECT_EQ(tower->AIState, AIStates::Destroying);
    EXPECT_EQ(weapon->shots, 0);  // the frame of the transition runs Idle, not the attack
    Step();
    EXPECT_EQ(weapon->shots, 1);
    // At 15 the player can still be found but is beyond the attack distance, so it is range and
    // not detection that sends the tower back to Idle.
    PlayerAt(15);  // inside the sphere, out of range
    Step();
    EXPECT_EQ(tower->AIState, AIStates::Idle);
    const Vector3 at = enemy->transform().position();
    RunFor(1);
    // A full second would allow several more shots at 0.25 s each, so the unchanged count shows
    // that firing has stopped.
    EXPECT_EQ(weapon->shots, 1);
    EXPECT_EQ(enemy->transform().position(), at);  // a tower never walks
}

TEST_F(Tower, HasNoDeathTest) {
    PlayerAt(5);
    EnemyCharacter().characterState = CharacterConditions::Dead;
    // The first frame enters Destroying and the second stays there. The walking brain would have
    // gone to Die from the same condition, as the table above shows.
    Step(2);
    EXPECT_EQ(tower->AIState, AIStates::Destroying);
}

TEST_F(Tower, PlayerIsAliveAsksTheLevel) {
    // The answer is false at each missing link, first the level and then its player, so the
    // question can be asked before a run is set up.
    EXPECT_FALSE(tower->PlayerIsAlive());  // no level
    auto* level = Make("Level")->AddComponent<game::LevelManager>();
    game::LevelManager::Instance = level;
    EXPECT_FALSE(tower->PlayerIsAlive());  // no player yet
    level->playerCharacter = &CharacterOf(player);
    EXPECT_TRUE(tower->PlayerIsAlive());
    // The condition is read at each call, so a death shows at once without a frame in between.
    CharacterOf(player).characterState = CharacterConditions::Dead;
    EXPECT_FALSE(tower->PlayerIsAlive());
}

}  // namespace
}  // namespace arena::test
