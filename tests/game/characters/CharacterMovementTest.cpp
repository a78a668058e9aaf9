// The walking mover: one frame of input at full speed, joystick over keyboard, conditions that
// block input, gravity on the ground and in the air, knock-back and its fade, the fall-off kill.

#include "engine/input/Input.h"
#include "support/MovementTestContext.h"

namespace arena::test {
namespace {

using game::CharacterConditions;
using game::CharacterMovement;

// Only the ground is shared; each test makes its own figure, as the start height and the character
// type differ.
class Walking : public MovementTestContext {
protected:
    void SetUp() override { Ground({0, 0, 0}, {40, 1, 40}); }
    /// Holds the keyboard axes at (h, v) until released with nullopt.
    void Keys(std::optional<float> h, std::optional<float> v) {
        input.SetAxisOverride("Horizontal", h);
        input.SetAxisOverride("Vertical", v);
    }
};

struct DeflectionCase {
    const char* name;
    float horizontal;
    float expectedX;  ///< distance walked along x in 1 s
};

class AnyDeflection : public Walking, public ::testing::WithParamInterface<DeflectionCase> {};

// The deflection gives only the direction: 0.1 covers the same ten units in a second as 1, and
// -0.5 covers ten to the left. Zero has no direction and stays put.
TEST_P(AnyDeflection, WalksAtFullSpeed) {
    CharacterMovement* m = Figure();
    Step();
    const Vector3 start = m->transform().position();
    Keys(GetParam().horizontal, 0);
    RunFor(1);
    EXPECT_NEAR(m->transform().position().x - start.x, GetParam().expectedX, 0.1f);
}

INSTANTIATE_TEST_SUITE_P(Movement, AnyDeflection,
                         ::testing::Values(DeflectionCase{"Small", 0.1f, 10},
                                           DeflectionCase{"Full", 1, 10},
                                           DeflectionCase{"HalfLeft", -0.5f, -10},
                                           DeflectionCase{"None", 0, 0}),
                         [](const auto& info) { return info.param.name; });

// The figure is an AI, so the keyboard does not feed it and SetMovement is its only input. One
// call moves it 10 / 300 ≈ 0.033 units in the next frame and is then used up. Whoever steers a
// figure this way has to call it every frame.
TEST_F(Walking, AnInputLastsOneFrame) {
    CharacterMovement* m = Figure({0, 0, 0}, game::CharacterTypes::AI);
    Step();
    const float x0 = m->transform().position().x;
    m->SetMovement({1, 0});
    Step();
    const float x1 = m->transform().position().x;
    EXPECT_NEAR(x1 - x0, 10.0f / 300, 1e-3f);
    EXPECT_EQ(m->_currentInput, Vector2(1, 0));
    Step();
    EXPECT_FLOAT_EQ(m->transform().position().x, x1);
    EXPECT_EQ(m->_horizontalMovement, 0);
}

// The inputs are not mixed: the key held along x adds nothing while the stick points along z. The
// half-deflected stick still walks at full speed, ten units in the second.
TEST_F(Walking, TheJoystickWinsOverTheKeyboard) {
    CharacterMovement* m = Figure();
    m->Phone = true;
    m->variableJoystick = Stick();
    Keys(1, 0);
    HoldStick({0, 25});  // straight up, half deflected
    const Vector3 start = m->transform().position();
    RunFor(1);
    const Vector3 moved = m->transform().position() - start;
    EXPECT_NEAR(moved.x, 0, 1e-3f);
    EXPECT_NEAR(moved.z, 10, 0.1f);
}

TEST_F(Walking, WithoutCanMoveTheJoystickOnlyAims) {
    CharacterMovement* m = Figure();
    m->Phone = true;
    m->CanMove = false;
    m->variableJoystick = Stick();
    HoldStick({-25, 0});
    const Vector3 start = m->transform().position();
    RunFor(0.5);
    // Heights are left out, since gravity may still move the figure while it stands.
    EXPECT_NEAR(math::Distance(Horizontal(m->transform().position()), Horizontal(start)), 0, 1e-4f);
    // The stick's own deflection is kept, half to the left, so aiming can use it although the
    // figure does not walk.
    EXPECT_NEAR(m->m_Movement.x, -0.5f, 1e-3f);
}

struct ConditionCase {
    const char* name;
    CharacterConditions state;
    bool walks;
};

class InputByCondition : public Walking, public ::testing::WithParamInterface<ConditionCase> {};

// A walking figure covers about 5 units in the half second, so 4 separates walking from standing.
// Normal is blocked as well: input needs ControlledMovement itself, not merely a state without a
// handicap.
TEST_P(InputByCondition, OnlyControlledMovementReadsInput) {
    CharacterMovement* m = Figure();
    CharacterOf(m).characterState = GetParam().state;
    Step();
    const float x0 = m->transform().position().x;
    Keys(1, 0);
    RunFor(0.5);
    EXPECT_EQ(m->transform().position().x - x0 > 4, GetParam().walks);
}

INSTANTIATE_TEST_SUITE_P(
    Movement, InputByCondition,
    ::testing::Values(ConditionCase{"Controlled", CharacterConditions::ControlledMovement, true},
                      ConditionCase{"Paused", CharacterConditions::Paused, false},
                      ConditionCase{"Frozen", CharacterConditions::Frozen, false},
                      ConditionCase{"Dashing", CharacterConditions::Dashing, false},
                      ConditionCase{"Normal", CharacterConditions::Normal, false}),
    [](const auto& info) { return info.param.name; });

TEST_F(Walking, FrozenStillFallsAndIsStillPushed) {
    CharacterMovement* m = Figure({0, 3, 0});
    CharacterOf(m).characterState = CharacterConditions::Frozen;
    m->SetImpact({0, 0, 1}, 10);
    Keys(1, 0);
    RunFor(0.3);
    const Vector3 p = m->transform().position();
    EXPECT_LT(p.y, 3);
    EXPECT_GT(p.z, 0.5f);
    EXPECT_NEAR(p.x, 0, 1e-4f);
}

// Gravity piling up for a second would reach -9.81. The bound of -0.1 allows about three frames'
// worth, at 0.033 each.
TEST_F(Walking, GravityDoesNotBuildUpOnTheGround) {
    CharacterMovement* m = Figure();
    RunFor(1);
    EXPECT_GT(m->_gravityVector.y, -0.1f);
    EXPECT_TRUE(m->CheckIsGrounded());
}

// From a height of 20, half a second of falling covers little more than one unit, so the ground
// cannot interfere and the speed grows by the plain 9.81 per second.
TEST_F(Walking, GravityBuildsUpInTheAir) {
    CharacterMovement* m = Figure({0, 20, 0});
    RunFor(0.5);
    EXPECT_NEAR(m->_gravityVector.y, -9.81f * 0.5f, 0.05f);
    EXPECT_FALSE(m->CheckIsGrounded());
}

struct ImpactCase {
    const char* name;
    float force;
    float speed;        ///< current speed (movementSpeed is 10)
    float firstFrameX;  ///< push in the first frame
};

class Knockback : public Walking, public ::testing::WithParamInterface<ImpactCase> {};

// The push is multiplied by current speed over movementSpeed: force 10 at speed 5 moves 10 × 0.5 /
// 300 ≈ 0.017 in the first frame, and at speed 0 nothing. The stored vector is not scaled and
// fades at the same rate in every row. A force of 0.2 no longer moves the figure, yet it fades
// too. Being an AI, the figure gets no walking input that would blur the measurement.
TEST_P(Knockback, IsScaledByCurrentSpeedAndFades) {
    const ImpactCase& c = GetParam();
    CharacterMovement* m = Figure({0, 0, 0}, game::CharacterTypes::AI);
    Step();
    m->SetSpeed(c.speed);
    m->SetImpact({1, 0, 0}, c.force);
    const float x0 = m->transform().position().x;
    Step();
    EXPECT_NEAR(m->transform().position().x - x0, c.firstFrameX, 1e-4f);
    // Falloff 5 at 300 frames per second: a sixtieth lost each frame.
    EXPECT_NEAR(m->_impactVector.x, c.force * (1 - 5.0f / 300), 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Movement, Knockback,
                         ::testing::Values(ImpactCase{"FullSpeed", 10, 10, 10.0f / 300},
                                           ImpactCase{"HalfSpeed", 10, 5, 5.0f / 300},
                                           ImpactCase{"Standing", 10, 0, 0},
                                           ImpactCase{"AtTheThreshold", 0.2f, 10, 0}),
                         [](const auto& info) { return info.param.name; });

// No frame runs between the calls, so nothing has faded and the sum is exact.
TEST_F(Walking, ForcesAddUp) {
    CharacterMovement* m = Figure();
    m->SetImpact({1, 0, 0}, 2);
    m->SetImpact({0, 0, 1}, 3);
    EXPECT_EQ(m->_impactVector, Vector3(2, 0, 3));
}

// There is no ground, so a figure made here keeps falling.
class FallingOff : public MovementTestContext {};

// The first kill sets _isFallOffTheMap, and while that stays set the mover does not kill again,
// even with the health put back by hand. ResetComponent clears it. The figure has not been moved
// back up, so the next frame kills it once more.
TEST_F(FallingOff, KillsOnceUntilReset) {
    CharacterMovement* m = Figure({0, -9, 0}, game::CharacterTypes::AI);
    auto* health = m->GetComponent<game::CharacterHealth>();
    RunFor(1);
    EXPECT_TRUE(m->_isFallOffTheMap);
    EXPECT_EQ(CharacterOf(m).characterState, CharacterConditions::Dead);
    EXPECT_EQ(health->currentHealth, 0);
    health->currentHealth = 100;
    RunFor(0.2);
    EXPECT_EQ(health->currentHealth, 100) << "a second fall kills only after a reset";
    m->ResetComponent();
    health->ResetComponent();  // resurrection resets every part of the figure
    Step();
    EXPECT_EQ(health->currentHealth, 0);
}

}  // namespace
}  // namespace arena::test
