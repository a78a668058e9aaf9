// The sticky mines: stuck to the first target, riding it, exploding 3 s later even when their
// lifetime was shorter, passing through what is not a target; fixed by a joint to a physics
// body; the mine a bouncing shot leaves, with its own damage. The poison spit: pools where it
// touches the ground, its removal, and the lifetime it keeps.

#include "game/projectiles/MineAttachment.h"
#include "game/projectiles/MineExplosion.h"
#include "game/projectiles/MineExplosion2.h"
#include "game/projectiles/PoisonProjectile.h"
#include "game/projectiles/Posion_Destroy.h"
#include "support/ExplosivesTestContext.h"

namespace arena::test {
namespace {

using game::MineExplosion;

// The ground is 60 units square, and the mines target the enemy layer alone, so neither the ground
// nor a wall can hold one. At speed 10 a mine covers a unit in 0.1 s, which is how the waits in
// the tests below are worked out.
class Mines : public ExplosivesTestContext {
protected:
    GameObject* blast = nullptr;
    void SetUp() override {
        Ground({0, 0, 0}, {60, 1, 60});
        blast = Blast();
    }
    MineExplosion* Mine(Vector3 at, float lifetime) {
        return Shoot<MineExplosion>(at, {0, 0, 1}, lifetime, [&](auto& m) {
            m.Explosion = blast;
            m.speed = 10;
            m.targetLayerMask = LayerMask::Of({kEnemyLayer});
        });
    }
};

TEST_F(Mines, StickToTheirTargetRideItAndGoOffThreeSecondsLater) {
    game::CharacterMovement* enemy = Enemy({0, 0, 3});
    Step();
    // The reference empties when the mine is destroyed, so the same variable serves to check that
    // it is alive and, later, that it is gone.
    Ref<MineExplosion> mine = Mine({0, 1, 0}, 2);  // a lifetime shorter than the fuse
    // The enemy's centre is 3 units away and its surface nearer, so contact comes a little before
    // 0.3 s. The fuse then ends a little before 3.3 s.
    RunFor(0.5);
    ASSERT_TRUE(mine);
    EXPECT_TRUE(mine->stuck());
    // Taken before the enemy is moved. The enemy is only shifted, never turned, so a mine that
    // rides it must keep this same world offset.
    const Vector3 offset = mine->transform().position() - enemy->transform().position();
    enemy->transform().SetPosition({5, 0.02f, 3});
    // This brings the total to 2.5 s: past the lifetime of 2 s but short of the fuse's end. A mine
    // still flying at speed 10 would have moved 20 units in this wait.
    RunFor(2);
    ASSERT_TRUE(mine) << "the fuse decides, not the lifetime";
    EXPECT_LT(math::Distance(mine->transform().position() - enemy->transform().position(), offset),
              1e-3f)
        << "it rides the enemy and flies no further";
    // The total is now 3.3 s, just beyond the contact plus 3 s.
    RunFor(0.8);
    EXPECT_FALSE(mine);
    auto blasts = Live("Blast(Clone)");
    ASSERT_EQ(blasts.size(), 1u);
    EXPECT_EQ(blasts[0]->GetComponent<game::ExplosionEffect>()->_damage, 7);
    EXPECT_NEAR(math::Angle(blasts[0]->transform().rotation(), math::Euler(-90, 0, 0)), 0, 1e-2f);
}

TEST_F(Mines, PassThroughWhatIsNotATargetAndRunOutUnstuck) {
    // The wall fills z 1.85 to 2.15, straight across the flight, on a layer the mine does not
    // target.
    Wall({0, 1, 2}, {4, 2, 0.3f});
    Step();
    Ref<MineExplosion> mine = Mine({0, 1, 0}, 0.5f);
    RunFor(0.4);
    ASSERT_TRUE(mine);
    EXPECT_FALSE(mine->stuck());
    // After 0.4 s the mine should be near z 4. The bound of 2.5 lies behind the wall's far face,
    // so a mine stopped by the wall would fail here.
    EXPECT_GT(mine->transform().position().z, 2.5f);
    RunFor(0.2);
    EXPECT_FALSE(mine);
    // Running out of lifetime without having stuck ends the mine with no blast; only the fuse of a
    // stuck one leads to an explosion.
    EXPECT_EQ(Count("Blast(Clone)"), 0);
}

TEST_F(Mines, OnAPhysicsBodyAFixedJointHoldsThem) {
    GameObject* crate = Make("Crate");
    // The enemy layer makes the crate a target although it is no character. What sets it apart
    // from the enemy in the first test is its Rigidbody.
    crate->layer = kEnemyLayer;
    crate->transform().SetPosition({0, 1, 3});
    crate->AddComponent<BoxCollider>()->size = {2, 2, 1};
    // Without gravity the crate stays at y 1, in the mine's path, until it is met at its near
    // face, z 2.5.
    crate->AddComponent<Rigidbody>()->useGravity = false;
    Step();
    Ref<MineExplosion> mine = Mine({0, 1, 0}, 2);
    RunFor(0.5);
    ASSERT_TRUE(mine && mine->stuck());
    auto* joint = mine->GetComponent<FixedJoint>();
    ASSERT_NE(joint, nullptr);
    EXPECT_EQ(joint->connectedBody.Get(), crate->GetComponent<Rigidbody>());
}

TEST_F(Mines, ALeftMineExplodesWithItsOwnDamage) {
    game::CharacterMovement* enemy = Enemy({0, 0, 0});
    GameObject* g = world->CreateGameObject("Left");
    g->transform().SetPosition({0, 1, 0.4f});
    auto* mine = g->AddComponent<game::MineAttachment>();
    mine->Explosion = blast;
    mine->damage = 12;
    // The fuse is started by hand with the enemy's collider, so no flight or contact is needed and
    // the 3 s count from exactly here. The enemy is moved only afterwards, so that the mine has to
    // follow it.
    mine->explosion(*enemy->GetComponent<Collider>());
    enemy->transform().SetPosition({3, 0.02f, 0});
    // 2.9 s and the 0.2 s further down lie on either side of the 3 s fuse: the first look finds
    // the mine still riding, the second finds only its blast.
    RunFor(2.9);
    EXPECT_NEAR(g->transform().position().x, 3, 1e-3f) << "it rides what it was left on";
    RunFor(0.2);
    auto blasts = Live("Blast(Clone)");
    ASSERT_EQ(blasts.size(), 1u);
    EXPECT_EQ(blasts[0]->GetComponent<game::ExplosionEffect>()->_damage, 12);
    EXPECT_EQ(Count("Left"), 0);
}

// Adds the mine that a bouncing shot leaves behind. Its damage is 9 where the shot deals 7, so the
// number on a blast tells which of the two made it.
class BouncingMines : public Mines {
protected:
    GameObject* left = nullptr;
    void SetUp() override {
        // Must run first: it creates the blast that the template below refers to.
        Mines::SetUp();
        left = world->CreateStaged("LeftMine");
        auto* m = left->AddComponent<game::MineAttachment>();
        m->Explosion = blast;
        m->damage = 9;
        world->MakeTemplate(*left);
    }
    game::MineExplosion2* Fire(Vector3 at, Vector3 dir) {
        return Shoot<game::MineExplosion2>(at, dir, 3, [&](auto& m) {
            m.Mine = left;
            m.speed = 10;
            m.knockBack = 4;
            m.knockUp = 2;
            m.targetLayerMask = LayerMask::Of({kEnemyLayer});
            m.bouncyLayer = LayerMask::Of({kWallLayer});
        });
    }
};

TEST_F(BouncingMines, OffAWallOntoAnEnemyWhichCarriesTheMineItLeaves) {
    Wall({0, 1, 3}, {6, 2, 0.4f});
    game::CharacterMovement* enemy = Enemy({0, 0, -3});
    Step();
    Ref<game::MineExplosion2> shot = Fire({0, 1, 0}, {0, 0, 1});
    // The wall's near face is at z 2.8, so the shot turns at about 0.27 s. It then has less than 6
    // units to go back to the enemy at z -3, and is there before 0.6 s.
    RunFor(0.8);
    EXPECT_FALSE(shot);
    EXPECT_EQ(Health(enemy), 93) << "the shot's own damage";
    EXPECT_LT(enemy->_impactVector.z, -1) << "pushed along the flight after the bounce";
    ASSERT_EQ(Count("LeftMine(Clone)"), 1);
    // The shot is already gone, so only the mine it left can follow this move to x 4.
    enemy->transform().SetPosition({4, 0.02f, -3});
    RunFor(1);
    EXPECT_NEAR(Live("LeftMine(Clone)")[0]->transform().position().x, 4, 0.3f);
    // The total is 3.8 s, while the mine was left before 0.6 s and so goes off before 3.6 s.
    RunFor(2);
    auto blasts = Live("Blast(Clone)");
    ASSERT_EQ(blasts.size(), 1u);
    EXPECT_EQ(blasts[0]->GetComponent<game::ExplosionEffect>()->_damage, 9);
}

// The pool is a bare template with only its own removal component, so the tests can count its
// copies by name.
class Poison : public ExplosivesTestContext {
protected:
    static constexpr int kEnemyBombLayer = 21;
    GameObject* pool = nullptr;
    void SetUp() override {
        Ground({0, 0, 0}, {60, 1, 60});
        pool = world->CreateStaged("Pool");
        pool->AddComponent<game::Posion_Destroy>();
        world->MakeTemplate(*pool);
    }
    game::PoisonProjectile* Spit(Vector3 at, Vector3 dir, float lifetime) {
        auto* p = Shoot<game::PoisonProjectile>(at, dir, lifetime, [&](auto& s) {
            s.Boss_Poison = pool;
            s.DestroyTime = 0.5f;
            s.speed = 4;
            s.targetLayerMask = 0;  // not consulted
        });
        p->gameObject().layer = kEnemyBombLayer;
        return p;
    }
};

TEST_F(Poison, TouchingTheGroundLeavesAPoolAndEndsTheSpitSoon) {
    Ref<game::PoisonProjectile> spit = Spit({0, 1, 0}, {0, -1, 1}, 5);
    // Contact comes by about 0.3 s. At 0.95 s the spit's half second after it is over, and at 3.45
    // s so are the pool's 3 s.
    RunFor(0.4);
    auto pools = Live("Pool(Clone)");
    ASSERT_EQ(pools.size(), 1u);
    // Met as the spit's sphere (0.2 across) reached the ground top at 0: 0.25 below that.
    EXPECT_NEAR(pools[0]->transform().position().y, 0.2f - 0.25f, 0.1f);
    RunFor(0.55);
    EXPECT_FALSE(spit) << "DestroyTime after the first touch";
    RunFor(2.5);
    EXPECT_EQ(Count("Pool(Clone)"), 0) << "a pool lies 3 s";
}

// A lifetime to give the spit and the time, in seconds from launch, at which it must be gone.
struct SpitLifetimeCase {
    const char* name;
    float lifetime;
    double goneBy;
};

class SpitLifetime : public Poison, public ::testing::WithParamInterface<SpitLifetimeCase> {};

// The spit flies level at y 3 and never meets the ground, so only time can end it. It must be
// alive 0.1 s before the expected end and gone 0.05 s after it, without leaving a pool.
TEST_P(SpitLifetime, ASpitThatNeverLandsIsStillRemoved) {
    Ref<game::PoisonProjectile> spit = Spit({0, 3, 0}, {0, 0, 1}, GetParam().lifetime);
    RunFor(GetParam().goneBy - 0.1);
    EXPECT_TRUE(spit);
    RunFor(0.15);
    EXPECT_FALSE(spit);
    EXPECT_EQ(Count("Pool(Clone)"), 0);
}

// A lifetime of -1 does not keep the spit for good: it still goes after 10 s.
INSTANTIATE_TEST_SUITE_P(Projectiles, SpitLifetime,
                         ::testing::Values(SpitLifetimeCase{"TheLifetimeItWasGiven", 2, 2},
                                           SpitLifetimeCase{"UnlimitedHasASafety", -1, 10}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace arena::test
