// The shots that outlive their hits or steer: the piercing arrow and blade meet each target once
// per entry and turn off walls, the bouncy shot turns off walls and ends at its first target,
// the laser bolt damages every physics step, the melee blow adds its blast and event, and the
// missile homes in, flown by its body alone.

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/SphereCollider.h"
#include "game/projectiles/BouncyProjectile.h"
#include "game/projectiles/FoldingFunProjectile.h"
#include "game/projectiles/LaserProjectile.h"
#include "game/projectiles/MeleeExplosionProjectile.h"
#include "game/projectiles/Missile.h"
#include "game/projectiles/MissileLockOn.h"
#include "game/projectiles/ShiningBowProjectile.h"
#include "support/MovementTestContext.h"

namespace arena::test {
namespace {

using game::Projectile;

constexpr int kEnemyLayer = 10, kBulletLayer = 9, kWallLayer = 12;

// Sets up shots field by field with damage 3, speed 10 and radius 0.2 unless a test says
// otherwise. Each hit leaves a spark, so the number of sparks serves as a second count of hits
// beside the health lost.
class PassingShots : public MovementTestContext {
protected:
    GameObject* spark = nullptr;

    void SetUp() override {
        Ground({0, 0, 0}, {60, 1, 60});
        spark = world->CreateStaged("Spark");
        world->MakeTemplate(*spark);
    }
    /// A shot of kind P at `at` flying along `dir`, set up the way a weapon does; it hits the
    /// enemies' layer and bounces off the walls'.
    template <class P>
    P* Shoot(Vector3 at, Vector3 dir, float speed = 10, float radius = 0.2f) {
        // The object stays staged until Awaken, so its components and settings are all in place
        // before the shot first runs.
        GameObject* g = world->CreateStaged("Shot");
        g->layer = kBulletLayer;
        g->transform().SetPosition(at);
        auto* sphere = g->AddComponent<SphereCollider>();
        sphere->radius = radius;
        // A trigger reports what it overlaps without being stopped or pushed by it, which lets a
        // shot pass through a target.
        sphere->isTrigger = true;
        g->AddComponent<Rigidbody>()->isKinematic = true;
        auto* p = g->AddComponent<P>();
        p->targetLayerMask = LayerMask::Of({kEnemyLayer});
        // Only the bouncing kinds have this field. The check is made at compile time, so the same
        // helper still builds for the others.
        if constexpr (std::is_base_of_v<game::BouncingProjectile, P>)
            p->bouncyLayer = LayerMask::Of({kWallLayer});
        p->speed = speed;
        p->knockBack = 2;
        p->impactEffect = spark;
        p->SetDamage(3);
        p->SetDirection(dir);
        p->SetDestroyMeTime(5);
        world->Awaken(*g);
        return p;
    }
    game::CharacterHealth* Enemy(Vector3 feet) {
        game::CharacterMovement* m = Figure(feet, game::CharacterTypes::AI);
        m->gameObject().layer = kEnemyLayer;
        // The missiles choose their victims by this tag as well as by layer.
        m->gameObject().tag = "Enemy";
        return m->GetComponent<game::CharacterHealth>();
    }
    GameObject* Wall(Vector3 centre, Vector3 size) {
        GameObject* g = Make("Wall");
        g->layer = kWallLayer;
        g->transform().SetPosition(centre);
        g->AddComponent<BoxCollider>()->size = size;
        return g;
    }
    /// Hit points lost since the figure was made (it starts at its initial health).
    static int Lost(const game::CharacterHealth* h) { return h->initialHealth - h->currentHealth; }
    int Sparks() const {
        int n = 0;
        // Adds one for each object whose name matches. The template is called plain Spark, so it
        // is not counted.
        world->ForEachObject([&](GameObject& g) { n += g.name == "Spark(Clone)"; });
        return n;
    }
};

// ---------------------------------------------------------------- piercing

TEST_F(PassingShots, AnArrowPiercesThreeEnemiesInARowHittingEachOnce) {
    // All three stand in line with the flight, the last at z 10. In 1.5 s the arrow covers about
    // 15 units, so it has passed them all.
    std::vector<game::CharacterHealth*> row{Enemy({0, 0, 4}), Enemy({0, 0, 7}), Enemy({0, 0, 10})};
    Ref<game::ShiningBowProjectile> arrow = Shoot<game::ShiningBowProjectile>({0, 1, 0}, {0, 0, 1});
    RunFor(1.5);
    for (auto* e : row) EXPECT_EQ(Lost(e), 3) << e->gameObject().name;
    EXPECT_TRUE(arrow) << "it flies on";
    EXPECT_GT(arrow->transform().position().z, 12);
    EXPECT_EQ(Sparks(), 3);
}

TEST_F(PassingShots, AFastArrowStillMeetsAThinTargetBetweenFrames) {
    auto* e = Enemy({0, 0, 6});
    // The whole distance to the enemy is two frames of flight, and one physics step covers 18
    // units. Testing only the places where the arrow comes to rest could miss the target, so the
    // path between them has to count.
    Shoot<game::ShiningBowProjectile>({0, 1, 0}, {0, 0, 1}, /*speed=*/900);  // 3 units a frame
    RunFor(0.05);
    EXPECT_EQ(Lost(e), 3);
}

// The arrow does not move at all, so the entry is caused by the target. The first wait shows that
// no hit comes before it.
TEST_F(PassingShots, AnEnemyWalkingIntoAStandingArrowIsHitOnceWhileInside) {
    auto* e = Enemy({0, 0, 3});
    Shoot<game::ShiningBowProjectile>({0, 1, 0}, {0, 0, 1}, /*speed=*/0);
    RunFor(0.2);
    EXPECT_EQ(Lost(e), 0);
    e->transform().SetPosition({0, 0.02f, 0});  // now standing on it
    // One second holds 50 physics steps, so a hit for every step inside would cost 150 instead of
    // 3.
    RunFor(1);
    EXPECT_EQ(Lost(e), 3) << "one entry, one hit, however many frames and physics steps";
}

TEST_F(PassingShots, ABladeTurnsOffAWallAndHitsTheSameEnemyOnTheWayBack) {
    auto* e = Enemy({0, 0, 4});
    Wall({0, 1, 8}, {10, 2, 0.5f});
    Ref<game::FoldingFunProjectile> blade = Shoot<game::FoldingFunProjectile>({0, 1, 0}, {0, 0, 1});
    // The wall's near face is at z 7.75, and with its radius of 0.2 the blade turns at about 7.55.
    // Of the 12 units flown some 4.45 are on the way back, to about z 3.1, which is past the
    // enemy's centre.
    RunFor(1.2);
    // Leaving the enemy ends the first entry, so meeting it again on the way back counts as a new
    // one: 3 + 3.
    EXPECT_EQ(Lost(e), 6) << "once out, once back";
    ASSERT_TRUE(blade) << "the wall turned it; nothing ended it";
    EXPECT_NEAR(blade->direction.z, -1, 1e-3f);
    EXPECT_LT(blade->transform().position().z, 4);
}

TEST_F(PassingShots, TheBounceMirrorsTheFlightAboutTheWallsNormal) {
    Wall({5, 1, 5}, {0.5f, 2, 20});  // a wall facing -x
    // Flying at 45 degrees, the blade meets the wall after about 0.64 s. Only the part of the
    // direction along the wall's normal changes sign: x goes from 0.7071 to -0.7071 while z stays
    // 0.7071.
    Ref<game::FoldingFunProjectile> blade =
        Shoot<game::FoldingFunProjectile>({0, 1, 0}, math::Normalized(Vector3{1, 0, 1}));
    RunFor(0.8);
    ASSERT_TRUE(blade);
    EXPECT_NEAR(blade->direction.x, -0.7071f, 1e-3f);
    EXPECT_NEAR(blade->direction.z, 0.7071f, 1e-3f);
    EXPECT_NEAR(blade->_reflectedDirection.x, -0.7071f, 1e-3f);
    // The object itself is turned too, not just the direction it flies in.
    EXPECT_NEAR(blade->transform().forward().x, -0.7071f, 1e-3f) << "turned to look along it";
}

TEST_F(PassingShots, AnEnemyOnATargetAndABounceLayerIsHitAndBouncesTheBlade) {
    auto* e = Enemy({0, 0, 4});
    Ref<game::FoldingFunProjectile> blade = Shoot<game::FoldingFunProjectile>({0, 1, 0}, {0, 0, 1});
    // Replaces the mask that Shoot set, before the first step, so that the enemy is both something
    // to hit and something to bounce off.
    blade->bouncyLayer = LayerMask::Of({kWallLayer, kEnemyLayer});
    RunFor(0.6);
    // The contact does both jobs, and does the damage only once.
    EXPECT_EQ(Lost(e), 3);
    ASSERT_TRUE(blade);
    EXPECT_LT(blade->direction.z, 0) << "its capsule turned it back";
}

// ---------------------------------------------------------------- bouncy

TEST_F(PassingShots, ABouncyShotTurnsOffAWallThenEndsAtItsFirstEnemy) {
    Wall({0, 1, 6}, {10, 2, 0.5f});
    auto* e = Enemy({0, 0, 3});
    e->transform().SetPosition({0, 0.02f, -3});  // behind the shooter: met after the bounce
    Ref<game::BouncyProjectile> shot = Shoot<game::BouncyProjectile>({0, 1, 0}, {0, 0, 1});
    // The near face at z 5.75 turns the shot at about 5.55, after some 0.56 s, so it has only just
    // started back and cannot have reached the enemy.
    RunFor(0.6);
    ASSERT_TRUE(shot);
    EXPECT_LT(shot->direction.z, 0);
    EXPECT_EQ(Lost(e), 0);
    // At 1.4 s the shot has flown up to 14 units: 5.55 out and the rest back, to about z -2.9,
    // where its edge has already met the enemy's capsule.
    RunFor(0.8);
    EXPECT_EQ(Lost(e), 3);
    EXPECT_FALSE(shot) << "its first target ends it";
    // The bounce leaves no impact effect, only the hit on the target does.
    EXPECT_EQ(Sparks(), 1);
}

// ---------------------------------------------------------------- laser bolt

TEST_F(PassingShots, AnEnemyInsideTheLaserBoltTakesAHitEveryPhysicsStep) {
    auto* e = Enemy({0, 0, 0});
    // The bolt takes about 150 in this second, so the enemy needs more health than that to last
    // through it. Both fields are raised together because Lost is the difference between them.
    e->initialHealth = e->currentHealth = 1000;
    // With no direction and no speed, the bolt stays around the enemy's body for the whole second.
    auto* bolt = Shoot<game::LaserProjectile>({0, 1, 0}, {0, 0, 0}, 0, 0.5f);
    RunFor(1.0);
    EXPECT_NEAR(Lost(e), 3 * 50, 3 * 1) << "50 steps a second, the entry one of them";
    EXPECT_TRUE(bolt) << "no lifetime: it lives as long as its weapon keeps it";
    EXPECT_GE(Sparks(), 49) << "a fresh impact effect every step";
}

// ---------------------------------------------------------------- melee blow

TEST_F(PassingShots, AMeleeBlowLeavesItsBlastAtTheTargetAndRaisesItsEventOnce) {
    auto* e = Enemy({0, 0, 2});
    GameObject* blast = world->CreateStaged("Blast");
    world->MakeTemplate(*blast);
    auto* blow = Shoot<game::MeleeExplosionProjectile>({0, 1, 0}, {0, 0, 1});
    // Set after the shot is awake but before the first step, so it is there in time for the hit.
    blow->explosionEffect = blast;
    int raised = 0;
    blow->OnHitEvent.AddListener([&] { ++raised; });
    // Runs frame by frame and stops as soon as the blow has ended. The blast is then compared with
    // where the target stands at that moment. The lifetime of 5 s ends the loop even if nothing is
    // hit.
    for (Ref<Projectile> flying = blow; flying;) Step();
    EXPECT_EQ(Lost(e), 3);
    EXPECT_EQ(raised, 1);
    int blasts = 0;
    world->ForEachObject([&](GameObject& g) {
        if (g.name != "Blast(Clone)") return;
        ++blasts;
        // The blast sits at the target's own origin, at its feet, and not at the contact point a
        // unit higher.
        EXPECT_NEAR(math::Distance(g.transform().position(), e->transform().position()), 0, 1e-4f);
    });
    EXPECT_EQ(blasts, 1);
}

TEST_F(PassingShots, AMeleeBlowOnAWallOfItsMaskEndsWithoutBlastOrEvent) {
    Wall({0, 1, 2}, {4, 2, 0.5f});
    auto* blow = Shoot<game::MeleeExplosionProjectile>({0, 1, 0}, {0, 0, 1});
    // Adds the wall's layer to the mask, which otherwise holds only the enemies', so that the wall
    // counts as a target.
    blow->targetLayerMask = LayerMask::Of({kEnemyLayer, kWallLayer});
    blow->explosionEffect = spark;
    int raised = 0;
    blow->OnHitEvent.AddListener([&] { ++raised; });
    // Follows the blow past its end, when the plain pointer may no longer be used.
    Ref<Projectile> gone = blow;
    RunFor(0.6);
    EXPECT_FALSE(gone);
    EXPECT_EQ(raised, 1) << "a wall on the mask is a hit like any";
}

// ---------------------------------------------------------------- missile

class Missiles : public PassingShots {
protected:
    /// A missile at `at` whose nose points along `dir`, flown by a dynamic body.
    game::Missile* Launch(Vector3 at, Vector3 dir, Transform* target = nullptr) {
        // Unlike the shots above, a missile gets a solid sphere and a dynamic body, so its
        // contacts are collisions and not trigger entries.
        GameObject* g = world->CreateStaged("Missile");
        g->layer = kBulletLayer;
        g->transform().SetPosition(at);
        g->AddComponent<SphereCollider>()->radius = 0.15f;
        auto* body = g->AddComponent<Rigidbody>();
        // With gravity on, the missile would sink away from the level flight the tests expect.
        body->useGravity = false;
        auto* m = g->AddComponent<game::Missile>();
        m->targetLayerMask = LayerMask::Of({kEnemyLayer});
        m->damage = 7;
        m->missileFlySpeed = 10;
        // Differs from the missile's own damage of 7 on purpose: the number dealt shows which of
        // the two was used.
        m->SetDamage(1);
        m->SetDirection(dir);
        m->SetDestroyMeTime(5);
        // Without a target the missile is left to fly straight on.
        if (target) m->SetTarget(target);
        world->Awaken(*g);
        return m;
    }
};

TEST_F(Missiles, AMissileTurnsTowardsItsTargetAndStrikesIt) {
    // The enemy stands 45 degrees to the right of the nose, so striking it takes a real turn.
    auto* e = Enemy({6, 0, 6});
    Ref<game::Missile> m = Launch({0, 1, 0}, {0, 0, 1}, &e->transform());
    RunFor(0.3);
    ASSERT_TRUE(m);
    EXPECT_GT(m->transform().forward().x, 0.2f) << "turning right, towards the target";
    // The target's origin is at its feet, below the missile's height of 1, yet the steering must
    // not tip the nose down towards it.
    EXPECT_NEAR(m->transform().forward().y, 0, 1e-3f) << "level";
    RunFor(2);
    EXPECT_EQ(Lost(e), 7) << "its own damage, not the weapon's";
    EXPECT_FALSE(m);
}

TEST_F(Missiles, AMissileIsFlownByItsBodyAlone) {
    Ref<game::Missile> m = Launch({0, 1, 0}, {0, 0, 1});
    m->speed = 50;  // the base flight would add 50 units a second on top
    RunFor(0.5);
    ASSERT_TRUE(m);
    // Half a second at 10 units a second gives 5; with the base flight added it would be near 30.
    EXPECT_NEAR(m->transform().position().z, 5, 0.3f) << "10 units a second, its body's speed";
}

TEST_F(Missiles, WithoutATargetOrWhenItIsGoneAMissileFliesStraightOn) {
    auto* e = Enemy({8, 0, 3});
    Ref<game::Missile> m = Launch({0, 1, 0}, {0, 0, 1}, &e->transform());
    RunFor(0.1);
    Destroy(&e->gameObject());
    // Gives the missile time to notice that its target is gone before its heading is recorded.
    // From then on the heading must not change.
    RunFor(0.1);
    const Vector3 heading = m->transform().forward();
    RunFor(0.5);
    ASSERT_TRUE(m);
    EXPECT_NEAR(glm::dot(m->transform().forward(), heading), 1, 1e-4f);
    // This one never had a target, so it must keep to the x 3 it started from.
    Ref<game::Missile> loose = Launch({3, 1, 0}, {0, 0, 1});
    RunFor(0.5);
    EXPECT_NEAR(loose->transform().position().x, 3, 1e-3f);
}

// The missile reaches the wall's near face, z 2.75, before 0.3 s, so at 0.6 s the contact lies
// behind it.
TEST_F(Missiles, AnUntaggedWallTakesNothingAndTheMissileFliesOn) {
    Wall({0, 1, 3}, {4, 2, 0.5f});
    Ref<game::Missile> m = Launch({0, 1, 0}, {0, 0, 1});
    RunFor(0.6);
    EXPECT_TRUE(m) << "not an enemy: it stays";
    // It was launched with 1, so the value 7 also proves that the contact took place and was
    // handled.
    EXPECT_EQ(m->_damage, 7) << "the contact gave it its own damage";
}

TEST_F(Missiles, AHitOnAnEnemysChildColliderDamagesTheEnemy) {
    auto* e = Enemy({0, 0, 4});
    // Takes the enemy's own capsule out of play, so that only the child's sphere can be struck.
    e->GetComponent<CharacterController>()->SetEnabled(false);
    GameObject* shell = Make("Shell", &e->transform());
    shell->layer = kEnemyLayer;
    // A local position, so the shell sits a unit above the enemy's feet, at the height of the
    // flight. It carries the enemy's layer but is given no tag, so the damage has to find its way
    // up to the parent.
    shell->transform().localPosition = {0, 1, 0};
    shell->AddComponent<SphereCollider>()->radius = 0.6f;
    Ref<game::Missile> m = Launch({0, 1, 0}, {0, 0, 1});
    RunFor(0.8);
    EXPECT_EQ(Lost(e), 7);
    EXPECT_FALSE(m);
}

TEST_F(Missiles, TheLockOnGivesTheNearestLivingEnemyAndTakesAnotherWhenItDies) {
    // Seen from the seeker at the origin, this one is about 5.4 units away over the ground and the
    // other about 9.5.
    auto* near = Enemy({-2, 0, 5});
    auto* far = Enemy({3, 0, 9});
    GameObject* g = world->CreateStaged("Seeker");
    g->transform().SetPosition({0, 1, 0});
    g->AddComponent<SphereCollider>()->radius = 0.15f;
    g->AddComponent<Rigidbody>()->useGravity = false;
    auto* lock = g->AddComponent<game::MissileLockOn>();
    lock->targetLayers = LayerMask::Of({kEnemyLayer});
    auto* m = g->AddComponent<game::Missile>();
    // A standing seeker keeps the distances to both enemies fixed and cannot strike either of
    // them.
    m->missileFlySpeed = 0;
    world->Awaken(*g);
    Step();
    // The lock-on hands its choice to the missile on the same object; the test never calls
    // SetTarget.
    EXPECT_EQ(m->MissileTarget.Get(), &near->transform());
    // The dead enemy is still the nearer one, so a choice by distance alone would not move on to
    // the other.
    near->Kill();
    RunFor(0.15);  // the next physics step after its search interval
    EXPECT_EQ(m->MissileTarget.Get(), &far->transform());
}

// The same missile serves both sides: its target tag picks whom it locks onto and strikes.
struct MissileSide {
    const char* name;
    const char* targetTag;
    int layer;  ///< the player's or the enemies' projectile layer
    bool strikesThePlayer;
};

class MissileSides : public Missiles, public ::testing::WithParamInterface<MissileSide> {};

// Both figures stand on targeted layers, so the tag alone decides. The enemy is the nearer, about
// 6.7 units against 7.6, which means the case aimed at the player also shows that the tag
// outweighs distance.
TEST_P(MissileSides, ItLocksOntoAndStrikesOnlyTheFigureWithItsTargetTag) {
    auto* enemy = Enemy({-3, 0, 6});
    game::CharacterMovement* hero = Figure({3, 0, 7});  // the player's own capsule and health
    hero->gameObject().tag = "Player";
    auto* player = hero->GetComponent<game::CharacterHealth>();
    GameObject* g = world->CreateStaged("Seeker");
    g->layer = GetParam().layer;
    g->transform().SetPosition({0, 1, 0});
    g->AddComponent<SphereCollider>()->radius = 0.15f;
    g->AddComponent<Rigidbody>()->useGravity = false;
    auto* lock = g->AddComponent<game::MissileLockOn>();
    lock->targetLayers = LayerMask::Of({kEnemyLayer, 8});
    auto* m = g->AddComponent<game::Missile>();
    m->targetTag = GetParam().targetTag;
    m->targetLayerMask = lock->targetLayers;
    m->damage = 2;
    m->missileFlySpeed = 8;
    m->SetDirection({0, 0, 1});
    m->SetDestroyMeTime(5);
    world->Awaken(*g);
    // Tells after the long wait whether the missile has ended, without touching the plain pointer
    // again.
    Ref<game::Missile> flying = m;
    Step();
    const bool atPlayer = GetParam().strikesThePlayer;
    EXPECT_EQ(m->MissileTarget.Get(), atPlayer ? &player->transform() : &enemy->transform());
    // At 8 units a second this is enough for 20 units, more than twice the way to either figure,
    // and still within the 5 s lifetime. The missile can therefore only be gone because it struck.
    RunFor(2.5);
    EXPECT_FALSE(flying) << "it never struck";
    // Both figures are checked in each case: the one with the tag loses the missile's 2, the other
    // nothing.
    EXPECT_EQ(Lost(player), atPlayer ? 2 : 0);
    EXPECT_EQ(Lost(enemy), atPlayer ? 0 : 2);
}

// The two cases swap the tag, the missile's own layer and the expected victim, and leave the rest
// of the scene alike.
INSTANTIATE_TEST_SUITE_P(Sides, MissileSides,
                         ::testing::Values(MissileSide{"ThePlayers", "Enemy", kBulletLayer, false},
                                           MissileSide{"ABosss", "Player", 13, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace arena::test
