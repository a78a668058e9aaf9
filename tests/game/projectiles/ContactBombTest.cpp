// The bombs that explode on contact: the blast at the first target (lying flat or upright, with
// the bomb's damage), nothing when the lifetime runs out first; the rocket's climb from 5 to 50
// through its curve, and the guard on a climb of no length.

#include "game/projectiles/BombExplosion.h"
#include "game/projectiles/ShotgunBombProjectile.h"
#include "game/projectiles/SpeedUpBombProjectile.h"
#include "support/ExplosivesTestContext.h"

#include <cmath>

namespace arena::test {
namespace {

using game::Projectile;
using game::SpeedUpBombProjectile;

class ContactBombs : public ExplosivesTestContext {
public:
    // These members are public because the case table below names ContactBombs::Fire from outside
    // the class. The object held here is the template that bombs copy, so the blasts to look for
    // are called "Blast(Clone)".
    GameObject* blast = nullptr;
    void SetUp() override {
        Ground({0, 0, 0}, {60, 1, 60});
        blast = Blast();
    }
    /// A bomb of type P flying along +z at 1 unit above the ground, 10 units per second.
    template <class P>
    Projectile* Fire(float lifetime) {
        return Shoot<P>({0, 1, 0}, {0, 0, 1}, lifetime, [&](P& p) {
            p.Explosion = blast;
            p.speed = 10;
            if constexpr (std::is_same_v<P, SpeedUpBombProjectile>) {
                // Equal start and target speeds under a constant curve of 1 keep this bomb at 10
                // throughout, so all three types fly alike and share the same timings.
                p.startSpeed = p.targetSpeed = 10;
                p.speedUpCurve = AnimationCurve::Constant(0, 1, 1);
            }
        });
    }
};

struct ContactCase {
    const char* name;
    // Each instance of the Fire template has this same signature, which lets one table hold bombs
    // of different types.
    Projectile* (ContactBombs::*fire)(float);
    bool lyingFlat;
};

class OnContact : public ContactBombs, public ::testing::WithParamInterface<ContactCase> {};

TEST_P(OnContact, TheFirstTargetSetsItOff) {
    Enemy({0, 0, 4});
    Step();
    Ref<Projectile> bomb = (this->*GetParam().fire)(2);
    // At 10 units per second the bomb could cover 5 units, enough to reach the enemy at 4, while
    // its 2 s lifetime is far from over.
    RunFor(0.5);
    EXPECT_FALSE(bomb);
    auto blasts = Live("Blast(Clone)");
    ASSERT_EQ(blasts.size(), 1u);
    EXPECT_EQ(blasts[0]->GetComponent<game::ExplosionEffect>()->_damage, 7);
    EXPECT_LT(blasts[0]->transform().position().z, 4) << "where it met the enemy";
    const Quaternion turn = GetParam().lyingFlat ? math::Euler(-90, 0, 0) : math::Identity();
    EXPECT_NEAR(math::Angle(blasts[0]->transform().rotation(), turn), 0, 1e-2f);
}

TEST_P(OnContact, RunningOutLeavesNoBlast) {
    Ref<Projectile> bomb = (this->*GetParam().fire)(0.3f);
    // With no enemy in the scene, only the 0.3 s lifetime can end the flight.
    RunFor(0.35);
    EXPECT_FALSE(bomb);
    EXPECT_EQ(Count("Blast(Clone)"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Projectiles, OnContact,
    ::testing::Values(
        ContactCase{"Bomb", &ContactBombs::Fire<game::BombExplosion>, true},
        ContactCase{"ShotgunBomb", &ContactBombs::Fire<game::ShotgunBombProjectile>, true},
        ContactCase{"SpeedUpBomb", &ContactBombs::Fire<SpeedUpBombProjectile>, false}),
    [](const auto& info) { return info.param.name; });

struct ClimbCase {
    const char* name;
    AnimationCurve curve;
    float interval;
    float speedAfterClimb;
};

class Climb : public ContactBombs, public ::testing::WithParamInterface<ClimbCase> {};

TEST_P(Climb, ReachesItsSpeedThroughTheCurve) {
    // The start and target speeds are left at their defaults of 5 and 50. Flying at a height of 20
    // keeps the rocket clear of the ground.
    auto* rocket = Shoot<SpeedUpBombProjectile>({0, 20, 0}, {0, 0, 1}, 5, [](auto& r) {
        r.speedUpCurve = GetParam().curve;
        r.intervalTime = GetParam().interval;
    });
    EXPECT_EQ(rocket->speed, 5) << "it leaves at startSpeed";
    // Just past the 0.25 s climb, so the speed has settled at its final value.
    RunFor(0.26);
    // With an interval of 0, dividing the elapsed time by it would give infinity or NaN, which
    // would spread from the speed into the position.
    EXPECT_TRUE(std::isfinite(rocket->transform().position().z));
    EXPECT_NEAR(rocket->speed, GetParam().speedAfterClimb, 0.5f);
}

// The curve multiplies the climbing speed instead of choosing a point between 5 and 50. At the end
// of the climb a curve value of 0 gives 50 × 0 = 0, not 5, and a value of 0.5 gives 25, not 27.5.
INSTANTIATE_TEST_SUITE_P(
    Projectiles, Climb,
    ::testing::Values(ClimbCase{"DefaultCurveStopsDead", AnimationCurve::Constant(0, 1, 0), 0.25f, 0},
                      ClimbCase{"ConstantOneReachesFifty", AnimationCurve::Constant(0, 1, 1), 0.25f, 50},
                      ClimbCase{"RampOfTheCurve", AnimationCurve::Linear(0, 0, 1, 0.5f), 0.25f, 25},
                      ClimbCase{"NoIntervalClimbsAtOnce", AnimationCurve::Constant(0, 1, 1), 0, 50}),
    [](const auto& info) { return info.param.name; });

TEST_F(ContactBombs, HalfWayUpTheClimbTheSpeedIsHalfWay) {
    auto* rocket = Shoot<SpeedUpBombProjectile>({0, 20, 0}, {0, 0, 1}, 5, [](auto& r) {
        r.speedUpCurve = AnimationCurve::Constant(0, 1, 1);
    });
    RunFor(0.125);
    // Half of the 0.25 s climb gives 5 + 45 × 0.5 = 27.5. The speed rises by 180 per second here,
    // so one frame more or less matters, and the tolerance of 1 allows for about 0.005 s.
    EXPECT_NEAR(rocket->speed, 27.5f, 1.0f);
}

}  // namespace
}  // namespace arena::test
