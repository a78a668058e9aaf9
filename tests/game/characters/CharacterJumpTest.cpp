// The stand-alone jump mover, the mouse-button turn and the rolling body.

#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/characters/CharacterJump.h"
#include "game/characters/CharacterRotation.h"
#include "game/characters/PlayerController.h"
#include "support/MovementTestContext.h"

#include <cmath>

namespace arena::test {
namespace {

// The controller's centre lies 1 above the origin, so the transform's position stands for the
// feet. They start 0.02 above the given height to keep the capsule from beginning inside the
// ground.
class Jumping : public MovementTestContext {
protected:
    game::CharacterJump* Jumper(Vector3 feet) {
        GameObject* g = world->CreateStaged("Jumper");
        g->transform().SetPosition(feet + Vector3{0, 0.02f, 0});
        g->AddComponent<CharacterController>()->center = {0, 1, 0};
        auto* j = g->AddComponent<game::CharacterJump>();
        j->groundLayer = LayerMask::Of({kGroundLayer});
        world->Awaken(*g);
        return j;
    }
    void SetUp() override { Ground({0, 0, 0}, {40, 1, 40}); }
};

TEST_F(Jumping, JumpsFromTheGroundOnly) {
    game::CharacterJump* onGround = Jumper({0, 0, 0});
    game::CharacterJump* inAir = Jumper({5, 3, 0});
    Step();
    input.SetKey(KeyCode::Space, true);
    Step();
    const float launch = std::sqrt(3 * 9.81f) - 9.81f / 300;
    EXPECT_NEAR(onGround->playerVelocity.y, launch, 1e-3f);
    EXPECT_LT(inAir->playerVelocity.y, 0);
    input.SetKey(KeyCode::Space, false);
    RunFor(0.3);
    EXPECT_GT(onGround->transform().position().y, 1);
}

TEST_F(Jumping, LandingStopsTheFall) {
    game::CharacterJump* j = Jumper({0, 1, 0});
    // A fall of one unit takes about 0.45 s, so 1.5 s leaves ample time to settle.
    RunFor(1.5);
    EXPECT_TRUE(j->groundedPlayer);
    EXPECT_GT(j->playerVelocity.y, -0.1f);
    // The probe reaches 0.3 below the feet: from there on the fall restarts from rest each
    // frame, so the figure comes to hover within the probe's reach.
    EXPECT_LT(j->transform().position().y, 0.35f);
    EXPECT_GE(j->transform().position().y, 0);
}

struct ButtonCase {
    const char* name;
    bool left, middle, right;
    float yawPerFrame;
};

class MouseTurn : public MovementTestContext, public ::testing::WithParamInterface<ButtonCase> {};

// The turn is counted per frame: RotateSpeed 2 over ten steps gives 20 degrees. The angle has no
// sign, so the side is read from forward.x, which grows with a positive yaw. Left comes before
// middle and middle before right: middle with right held turns nothing, while middle with left
// still turns by 2.
TEST_P(MouseTurn, TurnsPerFrameByButton) {
    const ButtonCase& c = GetParam();
    auto* turn = Make("Model")->AddComponent<game::CharacterRotation>();
    turn->RotateSpeed = 2;
    input.SetMouseButton(0, c.left);
    input.SetMouseButton(2, c.middle);
    input.SetMouseButton(1, c.right);
    Step(10);
    EXPECT_NEAR(math::Angle(turn->transform().forward(), math::kForward),
                std::abs(c.yawPerFrame) * 10, 1e-3f);
    EXPECT_EQ(turn->transform().forward().x >= 0, c.yawPerFrame >= 0);
}

INSTANTIATE_TEST_SUITE_P(Movement, MouseTurn,
                         ::testing::Values(ButtonCase{"Left", true, false, false, 2},
                                           ButtonCase{"Right", false, false, true, -2},
                                           ButtonCase{"MiddleHoldsStill", false, true, true, 0},
                                           ButtonCase{"LeftWinsOverMiddle", true, true, false, 2},
                                           ButtonCase{"None", false, false, false, 0}),
                         [](const auto& info) { return info.param.name; });

// Gravity is off because the ball has no ground under it. The vertical axis must spin it about z
// alone.
TEST_F(MovementTestContext, TheRollingBodySpinsWithTheAxes) {
    GameObject* ball = Make("Ball");
    ball->AddComponent<SphereCollider>();
    auto* body = ball->AddComponent<Rigidbody>();
    body->useGravity = false;
    ball->AddComponent<game::PlayerController>()->Speed = 100;
    input.SetAxisOverride("Vertical", 1);
    RunFor(0.1);
    EXPECT_GT(body->angularVelocity.z, 0);
    EXPECT_NEAR(body->angularVelocity.x, 0, 1e-4f);
}

}  // namespace
}  // namespace arena::test
