// Ground types: beach and water slow the figure, water hurts once a second by the run clock's
// level, and leaving the water stops the hits at once.

#include "engine/input/Input.h"
#include "game/characters/newCharacterMovement.h"
#include "game/run/GameManager.h"
#include "support/MovementTestContext.h"

namespace arena::test {
namespace {

using game::newCharacterMovement;

// kPlain belongs to none of the beach, ocean and poison masks set below, so it stands for ground
// without an effect.
constexpr int kPlain = 11, kBeach = 17, kOcean = 18, kPoison = 19;

class Shore : public MovementTestContext {
protected:
    game::GameManager* run = Make("Game")->AddComponent<game::GameManager>();

    // Lays a slab of the given layer under the feet and puts a figure on it. Only x and z of the
    // feet move the slab; its height stays 0. The wide mask takes in all the special layers, while
    // the other three hold one layer each, so the layer number alone decides which effect applies.
    newCharacterMovement* Wader(int groundLayer, Vector3 feet = {0, 0, 0}) {
        Ground({feet.x, 0, feet.z}, {40, 1, 40}, groundLayer);
        auto* m = Figure<newCharacterMovement>(feet);
        m->groundLayer = LayerMask::Of({kGroundLayer, kBeach, kOcean, kPoison});
        m->beachLayer = LayerMask::Of({kBeach});
        m->OceanLayer = LayerMask::Of({kOcean});
        m->PoisonLayer = LayerMask::Of({kPoison});
        return m;
    }
    /// Holds the run clock at `seconds` (the run manager stops counting).
    void RunClockAt(float seconds) {
        // A frame runs with the manager still enabled, then it is switched off, and the time is
        // written last so that its own counting cannot move the value again.
        Step();
        run->SetEnabled(false);
        run->time = seconds;
    }
    // Accepts any component of the figure, because the health is looked up on the object that the
    // component belongs to.
    int Health(Component* c) { return c->GetComponent<game::CharacterHealth>()->currentHealth; }
};

// The speed is in units per second along x, and water is the flag expected on the mover while it
// stands there.
struct GroundCase {
    const char* name;
    int layer;
    float speed;
    bool water;
};

class GroundSpeed : public Shore, public ::testing::WithParamInterface<GroundCase> {};

TEST_P(GroundSpeed, TheGroundSetsSpeedAndWater) {
    newCharacterMovement* m = Wader(GetParam().layer);
    input.SetAxisOverride("Horizontal", 1);
    // One frame passes before the starting x is read, so that the measured second begins with the
    // input already applied.
    Step();
    const float x0 = m->transform().position().x;
    RunFor(1);
    // Over exactly one second the distance equals the speed: on the beach x should grow by 5, give
    // or take 0.1.
    EXPECT_NEAR(m->transform().position().x - x0, GetParam().speed, 0.1f);
    EXPECT_EQ(m->water, GetParam().water);
}

INSTANTIATE_TEST_SUITE_P(Movement, GroundSpeed,
                         ::testing::Values(GroundCase{"Beach", kBeach, 5, false},
                                           GroundCase{"Ocean", kOcean, 5, true},
                                           GroundCase{"Poison", kPoison, 5, true},
                                           GroundCase{"Plain", kPlain, 10, false}),
                         [](const auto& info) { return info.param.name; });

// The damage is that of a single hit at the given run clock: 1 at 100 s, 2 at 500 s and 3 at 1000
// s.
struct WaterCase {
    const char* name;
    float runClock;
    int damage;
};

class WaterDamage : public Shore, public ::testing::WithParamInterface<WaterCase> {};

TEST_P(WaterDamage, OneHitASecondByTheRunClock) {
    newCharacterMovement* m = Wader(kOcean);
    RunClockAt(GetParam().runClock);
    // Stopping at 3.5 s leaves half a second on either side of the hits at 3 s and 4 s, so exactly
    // four count. The late case ends at 100 - 4 * 3 = 88.
    RunFor(3.5);
    EXPECT_EQ(Health(m), 100 - 4 * GetParam().damage) << "hits at 0, 1, 2 and 3 s";
    EXPECT_EQ(m->OceanDamage, GetParam().damage);
}

INSTANTIATE_TEST_SUITE_P(Movement, WaterDamage,
                         ::testing::Values(WaterCase{"Early", 100, 1}, WaterCase{"Middle", 500, 2},
                                           WaterCase{"Late", 1000, 3}),
                         [](const auto& info) { return info.param.name; });

TEST_F(Shore, ExactlyOneHundredEightySecondsKeepsThePreviousLevel) {
    newCharacterMovement* m = Wader(kOcean);
    RunClockAt(180);
    // A level of 2 set by hand differs from the 1 of the early clock: if 180 s still counted as
    // early, the level would fall back to 1 and the health would read 99 instead of 98.
    m->OceanDamage = 2;
    Step();
    EXPECT_EQ(m->OceanDamage, 2);
    EXPECT_EQ(Health(m), 98);
}

TEST_F(Shore, SteppingOntoTheBeachStopsTheHitsAtOnce) {
    // The beach lies around x = 50, clear of the ocean slab around the origin, so the jump below
    // takes the figure out of the water altogether.
    Ground({50, 0, 0}, {10, 1, 10}, kBeach);
    newCharacterMovement* m = Wader(kOcean);
    RunClockAt(100);
    // Hits at 0 s and 1 s, one point each at this clock, bring 100 down to 98.
    RunFor(1.5);
    EXPECT_EQ(Health(m), 98);
    m->transform().SetPosition({50, 0.02f, 0});
    RunFor(2);
    // Two more seconds would have brought two more hits in the water, so an unchanged 98 shows
    // that none was left pending.
    EXPECT_EQ(Health(m), 98);
    // The routine itself must have ended; unchanged health alone would not tell it from one that
    // still runs without hurting.
    EXPECT_FALSE(m->WaterRoutineRunning());
}

}  // namespace
}  // namespace arena::test
