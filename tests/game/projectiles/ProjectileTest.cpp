// The projectile base: lifetime, flight speed from the direction's length, the hit with damage,
// push and impact effect through the parent search, the target mask, and fast bullets that
// cross a figure between two frames.

#include "engine/physics/SphereCollider.h"
#include "game/projectiles/Projectile.h"
#include "support/MovementTestContext.h"

namespace arena::test {
namespace {

using game::Projectile;

// Targets and the bullet sit on different layers, so a target mask can name enemies and walls
// without taking in the bullet itself.
constexpr int kEnemyLayer = 10, kBulletLayer = 9, kWallLayer = 12;

// Fixture for all projectile tests. It lays a floor and an effect template, and its helpers fire a
// bullet, place an enemy and count the effects left behind. The tests of plain flight use height
// 5, well above the floor, so that nothing on the way ends the bullet early.
class Shots : public MovementTestContext {
protected:
    GameObject* effectTemplate = nullptr;

    void SetUp() override {
        Ground({0, 0, 0}, {40, 1, 40});
        effectTemplate = world->CreateStaged("Spark");
        world->MakeTemplate(*effectTemplate);
    }
    /// A bullet at `at` set up the way a weapon does: damage, direction, lifetime.
    Projectile* Shoot(Vector3 at, Vector3 dir, float lifetime = 2.5f, float speed = 5,
                      bool body = true) {
        // The bullet stays staged until Awaken at the end, so the collider, the body and all
        // projectile fields are in place before it starts. Fields changed after Shoot returns but
        // before the next step still count for the hit, and some tests rely on that.
        GameObject* g = world->CreateStaged("Bullet");
        g->layer = kBulletLayer;
        g->transform().SetPosition(at);
        auto* sphere = g->AddComponent<SphereCollider>();
        sphere->radius = 0.1f;
        sphere->isTrigger = true;
        // The body is what moves the bullet: with body false it gets none and stays where it was
        // put, while its lifetime still runs.
        if (body) g->AddComponent<Rigidbody>()->isKinematic = true;
        auto* p = g->AddComponent<Projectile>();
        p->targetLayerMask = LayerMask::Of({kEnemyLayer, kWallLayer});
        p->speed = speed;
        p->knockBack = 4;
        p->knockUp = 2;
        p->impactEffect = effectTemplate;
        // With figures starting at 100 health, this damage of 3 gives the 97 that the hit tests
        // expect.
        p->SetDamage(3);
        p->SetDirection(dir);
        p->SetDestroyMeTime(lifetime);
        world->Awaken(*g);
        // The plain pointer dangles once the bullet is destroyed. Tests that outlive the bullet
        // hold it in a Ref, which turns false at that moment.
        return p;
    }
    game::CharacterMovement* Enemy(Vector3 feet) {
        game::CharacterMovement* m = Figure(feet, game::CharacterTypes::AI);
        m->gameObject().layer = kEnemyLayer;
        return m;
    }
    // The component passed in must belong to an object that has a CharacterHealth, because the
    // lookup is dereferenced without a check.
    int Health(Component* c) { return c->GetComponent<game::CharacterHealth>()->currentHealth; }
    // Clones are matched by their full name, so the template, named plain "Spark", is not counted.
    std::vector<GameObject*> SparkObjects() const {
        std::vector<GameObject*> out;
        world->ForEachObject([&](GameObject& g) {
            if (g.name == "Spark(Clone)") out.push_back(&g);
        });
        return out;
    }
    /// Steps until the projectile is gone (at most 2 s), so the push is checked fresh.
    void UntilGone(const Ref<Projectile>& p) {
        // A step is 1/300 s, so 600 steps make the 2 s. The Ref ends the loop in the very step
        // that destroys the projectile.
        for (int i = 0; i < 600 && p; ++i) Step();
    }
    int Sparks() const { return int(SparkObjects().size()); }
};

// A negative lifetime means no limit, and 0 ends the bullet within the first frame. checkAfter is
// in seconds from the shot.
struct LifetimeCase {
    const char* name;
    float lifetime;
    double checkAfter;
    bool alive;
};

class Lifetime : public Shots, public ::testing::WithParamInterface<LifetimeCase> {};

TEST_P(Lifetime, RunsOutUnlessUnlimited) {
    // The direction's length of 0.1 slows the bullet to 0.5 units a second. In the 10 s of the
    // unlimited case it drifts only from z -15 to z -10 and meets nothing.
    Ref<Projectile> p = Shoot({0, 5, -15}, {0, 0, 0.1f}, GetParam().lifetime);
    RunFor(GetParam().checkAfter);
    EXPECT_EQ(bool(p), GetParam().alive);
    EXPECT_EQ(Sparks(), 0) << "running out leaves no effect";
}

// The checks at 0.45 s and 0.55 s lie 15 frames either side of the 0.5 s lifetime, so rounding of
// a frame cannot tip them.
INSTANTIATE_TEST_SUITE_P(Projectiles, Lifetime,
                         ::testing::Values(LifetimeCase{"Unlimited", -1, 10, true},
                                           LifetimeCase{"ZeroGoesAtOnce", 0, 1.0 / 300, false},
                                           LifetimeCase{"BeforeTheEnd", 0.5f, 0.45, true},
                                           LifetimeCase{"AfterTheEnd", 0.5f, 0.55, false}),
                         [](const auto& info) { return info.param.name; });

struct FlightCase {
    const char* name;
    Vector3 direction;
    float distance;  ///< after 1 s at speed 5
};

class Flight : public Shots, public ::testing::WithParamInterface<FlightCase> {};

TEST_P(Flight, TheDirectionsLengthScalesTheSpeed) {
    // The default lifetime of 2.5 s outlasts the run of 1 s, so a plain pointer will do here.
    Projectile* p = Shoot({0, 5, -15}, GetParam().direction);
    RunFor(1);
    // Distance is speed times direction length times time: 5 * 2 * 1 = 10 for the second case. The
    // tolerance of 0.05 allows for one frame more or less, which is about 0.033 units at that
    // speed.
    EXPECT_NEAR(math::Distance(p->transform().position(), {0, 5, -15}), GetParam().distance, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Projectiles, Flight,
                         ::testing::Values(FlightCase{"Unit", {0, 0, 1}, 5},
                                           FlightCase{"LengthTwo", {2, 0, 0}, 10},
                                           FlightCase{"Zero", {0, 0, 0}, 0}),
                         [](const auto& info) { return info.param.name; });

TEST_F(Shots, SetDirectionTurnsTheProjectile) {
    Projectile* p = Shoot({0, 5, 0}, {1, 0, 0});
    EXPECT_NEAR(p->transform().forward().x, 1, 1e-5f);
}

TEST_F(Shots, WithoutABodyItStandsButStillRunsOut) {
    Ref<Projectile> p = Shoot({0, 5, 0}, {0, 0, 1}, 0.5f, 5, /*body=*/false);
    // The first run stops inside the lifetime of 0.5 s, the second brings the total to 0.6 s and
    // so past it.
    RunFor(0.4);
    EXPECT_EQ(p->transform().position(), Vector3(0, 5, 0));
    RunFor(0.2);
    EXPECT_FALSE(p);
}

// At 3000 the bullet covers ten units a frame. Fired from z -8 it lands at z 2 in one move, so the
// figure at the origin is never under it at the end of a frame.
struct HitCase {
    const char* name;
    float speed;  ///< 600: two units a frame, more than the figure is wide
};

class CrossingAFigure : public Shots, public ::testing::WithParamInterface<HitCase> {};

TEST_P(CrossingAFigure, DamagesPushesLeavesAnEffectAndEnds) {
    game::CharacterMovement* enemy = Enemy({0, 0, 0});
    Step();
    Ref<Projectile> p = Shoot({0, 1, -8}, {0, 0, 1}, 2.5f, GetParam().speed);
    // The slow bullet needs up to 1.6 s for the 8 units, which fits both the 2 s allowed here and
    // its lifetime of 2.5 s.
    UntilGone(p);
    EXPECT_FALSE(p);
    EXPECT_EQ(Health(enemy), 97);
    EXPECT_NEAR(enemy->_impactVector.y, 2, 0.1f) << "knock-up";
    EXPECT_GT(enemy->_impactVector.z, 3) << "knock-back along the flight";
    EXPECT_EQ(Sparks(), 1);
}

INSTANTIATE_TEST_SUITE_P(Projectiles, CrossingAFigure,
                         ::testing::Values(HitCase{"Slow", 5}, HitCase{"Fast", 600},
                                           HitCase{"VeryFast", 3000}),
                         [](const auto& info) { return info.param.name; });

TEST_F(Shots, AMaskWithoutTheLayerPassesThrough) {
    game::CharacterMovement* enemy = Enemy({0, 0, 0});
    Step();
    Ref<Projectile> p = Shoot({0, 1, -3}, {0, 0, 1}, 2.5f, 10);
    // The mask is changed after the bullet is awake, so this also shows that the hit reads the
    // current mask and not one stored at the start.
    p->targetLayerMask = LayerMask::Of({kWallLayer});
    // At 10 units a second the bullet goes from z -3 to about z 3, right through the enemy at the
    // origin.
    RunFor(0.6);
    EXPECT_TRUE(p);
    EXPECT_GT(p->transform().position().z, 1);
    EXPECT_EQ(Health(enemy), 100);
}

TEST_F(Shots, AColliderOnAChildReachesTheHealthOnTheParent) {
    game::CharacterMovement* enemy = Enemy({0, 0, 0});
    GameObject* hitBox = Make("HitBox", &enemy->transform());
    hitBox->layer = kEnemyLayer;
    // The box stands 5 units beside the figure, so a bullet flying along x = 5 can touch only the
    // child. Damage and push can then reach the enemy only by the search through its parents.
    hitBox->transform().SetPosition({5, 1, 0});
    hitBox->AddComponent<BoxCollider>()->size = {1, 1, 1};
    Step();
    Ref<Projectile> p = Shoot({5, 1, -4}, {0, 0, 1}, 2.5f, 20);
    UntilGone(p);
    EXPECT_FALSE(p);
    EXPECT_EQ(Health(enemy), 97);
    EXPECT_GT(enemy->_impactVector.z, 3);
}

TEST_F(Shots, AWallOnTheMaskEndsItWithAnEffect) {
    GameObject* wall = Make("Wall");
    wall->layer = kWallLayer;
    wall->transform().SetPosition({0, 1, 0});
    wall->AddComponent<BoxCollider>()->size = {4, 2, 0.5f};
    Step();
    Ref<Projectile> p = Shoot({0, 1, -4}, {0, 0, 1}, 2.5f, 20);
    // The wall's near face is at z -0.25, about 0.19 s of flight away at 20 units a second, so the
    // hit lies well inside this run.
    RunFor(0.5);
    EXPECT_FALSE(p);
    ASSERT_EQ(Sparks(), 1);
    GameObject* spark = SparkObjects()[0];
    EXPECT_NEAR(spark->transform().forward().z, -1, 1e-4f)
        << "the effect faces back along the flight";
    // The effect must stand on the side the bullet came from, before the middle of the wall at z
    // 0.
    EXPECT_LT(spark->transform().position().z, 0);
    RunFor(2.6);
    EXPECT_EQ(Sparks(), 0) << "the effect goes after 2.5 s";
}

TEST_F(Shots, ZeroForcesStillAskForBothPushes) {
    game::CharacterMovement* enemy = Enemy({0, 0, 0});
    // The enemy already carries a push along x, so the bullet meets a figure that is in motion,
    // and z belongs to the bullet alone.
    enemy->SetImpact({1, 0, 0}, 1);
    Step();
    Projectile* p = Shoot({0, 1, -3}, {0, 0, 1}, 2.5f, 20);
    p->knockBack = 0;
    p->knockUp = 0;
    // The bullet covers 6 units in this time and is gone after the hit, so its pointer must not be
    // used below.
    RunFor(0.3);
    EXPECT_EQ(Health(enemy), 97);
    EXPECT_NEAR(enemy->_impactVector.z, 0, 1e-5f);
}

}  // namespace
}  // namespace arena::test
