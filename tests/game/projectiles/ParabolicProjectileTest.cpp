// The thrown kinds: the arc's launch velocity and landing, the guard on a zero flight time, the
// bomb that turns solid and explodes at the end of its lifetime, the landmine shot that plants
// its bomb (riding an enemy it touched), and the shadow ball's one burst.

#include "game/projectiles/BlackHole.h"
#include "game/projectiles/LandmineBomb.h"
#include "game/projectiles/LandmineProjectile.h"
#include "game/projectiles/ParabolicBombProjectile.h"
#include "game/projectiles/ShadowBallProjectile.h"
#include "support/ExplosivesTestContext.h"

#include <cmath>

namespace arena::test {
namespace {

using game::LandmineBomb;
using game::LandmineProjectile;
using game::ParabolicBombProjectile;
using game::ParabolicProjectile;
using game::ShadowBallProjectile;

class Thrown : public ExplosivesTestContext {
protected:
    void SetUp() override { Ground({0, 0, 0}, {60, 1, 60}); }
    // False as soon as one component is infinite or not a number, which is what a division by a
    // zero flight time would produce.
    static bool Finite(const Vector3& v) {
        return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
    }
};

TEST_F(Thrown, TheArcLeavesWithTheVelocityThatLandsItOnTime) {
    ParabolicProjectile* p = Shoot<ParabolicProjectile>({0, 0.5f, 0}, {0, 0, 1}, 5);
    // The ground is left out of the mask, so touching it cannot end the arc before its position is
    // measured.
    p->targetLayerMask = LayerMask::Of({kEnemyLayer});
    p->SetParabolicPosition({0, 0, 0}, {4, 0, 0});
    // Covering 4 units in 1 s needs 4 along x. Rising at 5 against a pull of 10 returns to the
    // starting height after that same second: 5 × 1 - 5 × 1² = 0.
    EXPECT_EQ(p->initSpeed, Vector3(4, 5, 0));
    // The shot was made half a unit higher than the start given to the arc, so it is put on that
    // start before the heights are compared.
    p->transform().SetPosition({0, 0, 0});
    RunFor(0.5);
    // Half way the height is 5 × 0.5 - 5 × 0.5² = 1.25.
    EXPECT_NEAR(p->transform().position().y, 1.25f, 0.1f) << "the top of the arc, half way";
    RunFor(0.5);
    EXPECT_NEAR(p->transform().position().x, 4, 0.1f);
    EXPECT_NEAR(p->transform().position().y, 0, 0.15f);
}

TEST_F(Thrown, OnlyThePhysicsStepMovesIt) {
    ParabolicProjectile* p = Shoot<ParabolicProjectile>({0, 3, 0}, {0, 0, 1}, 5);
    p->SetParabolicPosition({0, 3, 0}, {4, 3, 0});
    Step(5);  // five frames, no physics step yet: the straight flight would have gone 5 × speed
    // The comparison can be exact because nothing at all may have moved the shot yet, neither the
    // arc nor the straight flight.
    EXPECT_EQ(p->transform().position(), Vector3(0, 3, 0));
}

class ZeroFlightTime : public Thrown, public ::testing::WithParamInterface<float> {};

// A flight time of zero or less would give an infinite or backward launch speed. The guard instead
// makes the shot arrive within a single physics step: 3 units in 0.02 s, or about 150 a second.
TEST_P(ZeroFlightTime, StaysFiniteAndArrivesInOneStep) {
    ParabolicProjectile* p = Shoot<ParabolicProjectile>({0, 1, 0}, {0, 0, 1}, 5, [](auto& q) {
        // Set while the shot is being configured, because the launch velocity worked out by
        // SetParabolicPosition depends on it.
        q.time = GetParam();
        q.targetLayerMask = LayerMask::Of({kEnemyLayer});
    });
    p->SetParabolicPosition({0, 1, 0}, {3, 1, 0});
    EXPECT_TRUE(Finite(p->initSpeed));
    // Counts physics steps, unlike Step, which counts frames.
    Steps(1);
    EXPECT_TRUE(Finite(p->transform().position()));
    EXPECT_NEAR(p->transform().position().x, 3, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Projectiles, ZeroFlightTime, ::testing::Values(0.0f, -1.0f));

// Adds the blast template shared by the bomb, landmine and shadow ball tests.
class ThrownBomb : public Thrown {
protected:
    GameObject* blast = nullptr;
    void SetUp() override {
        Thrown::SetUp();
        blast = Blast();
    }
    ParabolicBombProjectile* Throw(float lifetime) {
        auto* b = Shoot<ParabolicBombProjectile>({0, 1, 0}, {0, 0, 1}, lifetime,
                                                 [&](auto& p) { p.Explosion = blast; });
        // The drop from y 1 to 0 over 5 units gives a launch of 5 along x and 4 upwards: 1 + 4 × 1
        // - 5 × 1² = 0 at 1 s.
        b->SetParabolicPosition({0, 1, 0}, {5, 0, 0});
        return b;
    }
};

TEST_F(ThrownBomb, LandsSolidRollsOnAndExplodesWhenItsTimeIsUp) {
    Ref<ParabolicBombProjectile> b = Throw(2);
    EXPECT_TRUE(b->Arcing());
    RunFor(1.2);  // past the landing at 1 s
    // Stops the test here if the bomb ended on landing, since the lines below reach through the
    // reference.
    ASSERT_TRUE(b);
    EXPECT_FALSE(b->Arcing()) << "the ground is on its target layers";
    const Rigidbody* body = b->GetComponent<Rigidbody>();
    EXPECT_FALSE(body->isKinematic);
    EXPECT_TRUE(body->useGravity);
    EXPECT_EQ(body->collisionDetectionMode, CollisionDetectionMode::Continuous);
    EXPECT_GT(body->velocity.x, 1) << "it rolls on with the arc's speed";
    EXPECT_GT(b->transform().position().y, -0.1f) << "and stays on the ground";
    RunFor(0.79);
    EXPECT_EQ(Count("Blast(Clone)"), 0);
    // Read before the last wait, because the bomb is gone after it. At no more than about 5 units
    // a second it rolls some 0.1 in that time, well inside the 0.5 allowed.
    const Vector3 at = b->transform().position();
    RunFor(0.02);
    EXPECT_FALSE(b);
    auto blasts = Live("Blast(Clone)");
    ASSERT_EQ(blasts.size(), 1u);
    EXPECT_EQ(blasts[0]->GetComponent<game::ExplosionEffect>()->_damage, 7);
    EXPECT_LT(math::Distance(blasts[0]->transform().position(), at), 0.5f);
    // The blast stands upright however far the rolling bomb has turned.
    EXPECT_NEAR(math::Angle(blasts[0]->transform().rotation(), math::Identity()), 0, 1e-3f);
}

TEST_F(ThrownBomb, AnUnlimitedBombNeverExplodes) {
    Ref<ParabolicBombProjectile> b = Throw(game::Projectile::kUnlimited);
    // Three times the lifetime used in the test above.
    RunFor(6);
    EXPECT_TRUE(b);
    EXPECT_EQ(Count("Blast(Clone)"), 0);
}

// Adds the bomb that a landmine shot plants. The shot and the bomb share one blast template, so
// the tests tell their explosions apart by damage: 7 from the shot, 5 from the bomb.
class Landmines : public ThrownBomb {
protected:
    GameObject* mine = nullptr;
    void SetUp() override {
        ThrownBomb::SetUp();
        mine = Template<LandmineBomb>("Landmine", 0.3f, [&](LandmineBomb& m) {
            m.Explosion = blast;
            // A planted bomb stays where it was put, or moves only with what carries it.
            m.ShouldMove = false;
        });
        mine->layer = kShotLayer;
    }
    // The default lifetime of 2 s outlasts the 1 s arc, so a shot that has something to land on
    // plants its bomb before its time is up.
    LandmineProjectile* Lob(Vector3 from, Vector3 to, float lifetime = 2) {
        auto* p = Shoot<LandmineProjectile>(from, {0, 0, 1}, lifetime, [&](auto& q) {
            q.Explosion = blast;
            q.LandmineBomb = mine;
        });
        p->SetParabolicPosition(from, to);
        return p;
    }
};

TEST_F(Landmines, OnTheGroundTheShotPlantsABombThatExplodesForFive) {
    Ref<LandmineProjectile> shot = Lob({0, 1, 0}, {4, 0, 0});
    RunFor(1.1);
    EXPECT_FALSE(shot);
    auto planted = Live("Landmine(Clone)");
    ASSERT_EQ(planted.size(), 1u);
    EXPECT_NEAR(planted[0]->transform().position().x, 4, 0.3f);
    EXPECT_EQ(planted[0]->transform().parent(), nullptr) << "beside the ground, at its level";
    // Time enough for the planted bomb to go off by itself; the shot has been gone since the
    // landing.
    RunFor(2.5);
    EXPECT_EQ(Count("Landmine(Clone)"), 0);
    auto blasts = Live("Blast(Clone)");
    ASSERT_EQ(blasts.size(), 1u);
    EXPECT_EQ(blasts[0]->GetComponent<game::ExplosionEffect>()->_damage, 5)
        << "whatever the weapon's damage (7)";
}

TEST_F(Landmines, OnAnEnemyTheBombRidesAlong) {
    game::CharacterMovement* enemy = Enemy({4, 0, 0});
    Step();
    // Aimed at y 1, the enemy's body, rather than at its feet, so that the shot meets the enemy
    // before the ground.
    Ref<LandmineProjectile> shot = Lob({0, 1, 0}, {4, 1, 0});
    RunFor(1.1);
    EXPECT_FALSE(shot);
    auto planted = Live("Landmine(Clone)");
    ASSERT_EQ(planted.size(), 1u);
    // On an enemy the bomb becomes a child of its transform, whereas on the ground it has no
    // parent. That is why the shift of 3 along z below carries it along exactly.
    EXPECT_EQ(planted[0]->transform().parent(), &enemy->transform());
    const Vector3 before = planted[0]->transform().position();
    enemy->transform().SetPosition(enemy->transform().position() + Vector3(0, 0, 3));
    Step();
    EXPECT_NEAR(planted[0]->transform().position().z - before.z, 3, 1e-4f);
}

TEST_F(Landmines, AShotThatTouchesNothingExplodesLyingFlat) {
    // The lifetime ends half way through the 1 s arc, at its top near y 4.25, so nothing has been
    // touched. The shot then explodes itself, with the weapon's 7 and turned by -90 degrees about
    // x, and plants no bomb.
    Ref<LandmineProjectile> shot = Lob({0, 3, 0}, {2, 3, 0}, 0.5f);
    shot->targetLayerMask = LayerMask::Of({kEnemyLayer});
    RunFor(0.55);
    EXPECT_FALSE(shot);
    auto blasts = Live("Blast(Clone)");
    ASSERT_EQ(blasts.size(), 1u);
    EXPECT_EQ(blasts[0]->GetComponent<game::ExplosionEffect>()->_damage, 7);
    EXPECT_NEAR(math::Angle(blasts[0]->transform().rotation(), math::Euler(-90, 0, 0)), 0, 1e-2f);
}

// Adds the black hole template. A burst must leave one blast and one hole, so the tests count
// both.
class ShadowBall : public ThrownBomb {
protected:
    GameObject* hole = nullptr;
    void SetUp() override {
        ThrownBomb::SetUp();
        hole = Template<game::BlackHole>("Hole", 0.1f);
    }
    ShadowBallProjectile* Ball(Vector3 at, float lifetime = 3) {
        return Shoot<ShadowBallProjectile>(at, {0, 0, 1}, lifetime, [&](auto& b) {
            b.Explosion = blast;
            b.BlackHole = hole;
            b.speed = 6;
        });
    }
};

TEST_F(ShadowBall, FliesStraightInThePhysicsStep) {
    ShadowBallProjectile* b = Ball({0, 1, 0});
    RunFor(1);
    EXPECT_NEAR(b->transform().position().z, 6, 0.15f);
    // The tight tolerance rules out gravity: one second of the arc's pull would have moved the
    // ball 5 units down.
    EXPECT_NEAR(b->transform().position().y, 1, 1e-4f) << "no arc";
}

TEST_F(ShadowBall, BurstsOnceIntoABlastAndABlackHoleTwoAbove) {
    // Two colliders of one enemy, the second a hit box on a child, side by side in its path:
    // both are met in the same step.
    game::CharacterMovement* enemy = Enemy({0, 0, 4});
    GameObject* box = Make("HitBox", &enemy->transform());
    box->layer = kEnemyLayer;
    // A world position, although the box is a child, which puts it just in front of the enemy's
    // centre at z 4.
    box->transform().SetPosition({0, 1, 3.6f});
    box->AddComponent<BoxCollider>()->size = {2, 2, 0.4f};
    Step();
    Ref<ShadowBallProjectile> b = Ball({0, 1, 0});
    RunFor(1);
    EXPECT_FALSE(b);
    EXPECT_EQ(Count("Blast(Clone)"), 1);
    auto holes = Live("Hole(Clone)");
    ASSERT_EQ(holes.size(), 1u);
    // The ball flies at y 1, so two above is 3.
    EXPECT_NEAR(holes[0]->transform().position().y, 3, 0.05f);
}

TEST_F(ShadowBall, AtTheEndOfItsLifetimeItBurstsToo) {
    // Nothing stands in the way, so after 0.3 s and about 1.8 units the lifetime alone causes the
    // burst.
    Ref<ShadowBallProjectile> b = Ball({0, 1, 0}, 0.3f);
    RunFor(0.35);
    EXPECT_FALSE(b);
    EXPECT_EQ(Count("Blast(Clone)"), 1);
    EXPECT_EQ(Count("Hole(Clone)"), 1);
}

TEST_F(ShadowBall, AHitInTheFrameItsLifetimeEndsBurstsOnce) {
    game::CharacterMovement* enemy = Enemy({0, 0, 3});
    Step();
    // The tiny lifetime is sure to run out in the very next frame.
    ShadowBallProjectile* b = Ball({0, 1, 2.2f}, 0.0001f);
    Collider* body = enemy->GetComponent<Collider>();
    // Called by hand to fix the order of the two causes. The ball has burst here but its lifetime
    // is still to be handled in the same frame, so it has to remember the burst or there would be
    // two blasts and two holes.
    b->OnTriggerEnter(*body);  // the contact, then the lifetime running out, in one frame
    Step();
    EXPECT_EQ(Count("Blast(Clone)"), 1);
    EXPECT_EQ(Count("Hole(Clone)"), 1);
}

}  // namespace
}  // namespace arena::test
