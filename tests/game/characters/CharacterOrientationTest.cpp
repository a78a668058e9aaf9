// Aiming at the pointer and the mouse as the attack input, only in ControlledMovement; the attack
// stick's flag from its handle's position; the stick turning the player.

#include "engine/core/Screen.h"
#include "game/characters/AtkBtn.h"
#include "game/characters/CharacterOrientation.h"
#include "game/run/LevelManager.h"
#include "support/MovementTestContext.h"

namespace arena::test {
namespace {

using game::AtkBtn;
using game::CharacterConditions;

// The camera hangs 20 above the origin and looks straight down, so each point on the ground has
// its own place on the screen. The model is a child of the figure, and the aim turns the model
// instead of the figure itself.
class Aiming : public MovementTestContext {
protected:
    Camera* camera = nullptr;
    game::CharacterOrientation* aim = nullptr;
    GameObject* model = nullptr;

    void SetUp() override {
        Ground({0, 0, 0}, {40, 1, 40});
        GameObject* c = Make("Main Camera");
        c->tag = "MainCamera";
        c->transform().SetPositionAndRotation({0, 20, 0}, math::Euler({90, 0, 0}));
        camera = c->AddComponent<Camera>();
        game::CharacterMovement* m = Figure();
        model = Make("Model", &m->transform());
        aim = m->gameObject().AddComponent<game::CharacterOrientation>();
        aim->rotationModel = model;
        aim->layerMask = LayerMask::Of({kGroundLayer});
    }
    // This runs the aim's own path backwards: the world point becomes a screen position, from
    // which the aim finds the ground again.
    void PointAt(Vector3 world) {
        const Vector3 s = camera->WorldToScreenPoint(world);
        input.SetPointer({s.x, s.y});
    }
};

struct AimCase {
    const char* name;
    CharacterConditions state;
    bool acts;
};

class AimByCondition : public Aiming, public ::testing::WithParamInterface<AimCase> {};

// The first Step runs in the given condition before there is any input. The model starts out
// facing +z with forward.x at 0, so a value above 0.99 means that it has turned to the point at
// +x. The button is held in every row, so only the condition decides about the flag.
TEST_P(AimByCondition, TurnsTheModelAndSetsTheAttackFlagOnlyInControl) {
    CharacterOf(aim).characterState = GetParam().state;
    Step();
    PointAt({5, 0, 0});
    input.SetMouseButton(0, true);
    Step();
    const Vector3 forward = model->transform().forward();
    EXPECT_EQ(forward.x > 0.99f, GetParam().acts);
    EXPECT_EQ(bool(AtkBtn::IfShoot), GetParam().acts);
    EXPECT_NEAR(forward.y, 0, 1e-4f) << "the model looks level, at the figure's height";
}

INSTANTIATE_TEST_SUITE_P(Aim, AimByCondition,
                         ::testing::Values(AimCase{"Controlled",
                                                   CharacterConditions::ControlledMovement, true},
                                           AimCase{"Paused", CharacterConditions::Paused, false},
                                           AimCase{"Frozen", CharacterConditions::Frozen, false},
                                           AimCase{"Dead", CharacterConditions::Dead, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(Aiming, ReleasingTheButtonClearsTheFlag) {
    input.SetMouseButton(0, true);
    Step(2);
    EXPECT_TRUE(AtkBtn::IfShoot.get());
    input.SetMouseButton(0, false);
    Step();
    EXPECT_FALSE(AtkBtn::IfShoot.get());
}

// The first point turns the model to +x. With a mask that matches nothing, the second pointer
// position yields no hit, and the model must keep its old direction instead of turning to +z or to
// some default point.
TEST_F(Aiming, APointerOffTheGroundKeepsTheModelAsItWas) {
    PointAt({5, 0, 0});
    Step(2);
    aim->layerMask = LayerMask::Of({12});  // nothing of that layer to hit
    PointAt({0, 0, 5});
    Step();
    EXPECT_GT(model->transform().forward().x, 0.99f);
}

// The handle is moved before the first Step, because in that frame the stick records its rest
// position, here (10, 10, 0).
class AttackStick : public MovementTestContext {
protected:
    GameObject* handle = Make("Handle");
    AtkBtn* stick = handle->AddComponent<AtkBtn>();
    void SetUp() override {
        handle->transform().SetPosition({10, 10, 0});
        Step();
    }
};

TEST_F(AttackStick, TheHandleOffItsRestMeansAttack) {
    EXPECT_EQ(stick->StartPosition, Vector3(10, 10, 0));
    EXPECT_FALSE(AtkBtn::IfShoot.get());
    handle->transform().SetPosition({12, 10, 0});
    Step();
    EXPECT_TRUE(AtkBtn::IfShoot.get());
    handle->transform().SetPosition({10, 10, 0});
    Step();
    EXPECT_FALSE(AtkBtn::IfShoot.get());
}

TEST_F(AttackStick, ARestingStickTakesTheAttackBackEveryFrame) {
    // A phone's attack is the finger on the stick: at rest, whatever raised the flag, the
    // stick clears it (a desktop's mouse puts the stick in its one-button mode instead).
    AtkBtn::IfShoot = true;
    Step();
    EXPECT_FALSE(AtkBtn::IfShoot.get());
    handle->transform().SetPosition({12, 10, 0});
    Step(3);
    EXPECT_TRUE(AtkBtn::IfShoot.get()) << "held off its rest, it attacks every frame";
}

// With OneButton set, the handle counts neither way: off its rest it does not raise the flag, and
// back at rest it does not clear the one set through ChangeIf.
TEST_F(AttackStick, OneButtonLeavesTheFlagToTheButton) {
    stick->OneButton = true;
    handle->transform().SetPosition({12, 10, 0});
    Step();
    EXPECT_FALSE(AtkBtn::IfShoot.get());
    stick->ChangeIf(true);
    handle->transform().SetPosition({10, 10, 0});
    Step();
    EXPECT_TRUE(AtkBtn::IfShoot.get());
}

// The stick turns whichever character the level names as its player, so that field is filled by
// hand. At rest there is no direction to turn to, and the player keeps facing +z. Half a
// deflection to the left is stored as -1, so m_Movement holds a direction of full length here,
// while the mover keeps -0.5 for the same stick.
TEST_F(AttackStick, TurnsThePlayerAlongTheStickAndIgnoresARestingStick) {
    auto* level = Make("Level")->AddComponent<game::LevelManager>();
    game::CharacterMovement* m = Figure();
    level->playerCharacter = m->GetComponent<game::Character>();
    stick->variableJoystick = Stick();
    stick->CharacterRotation();
    EXPECT_NEAR(m->transform().forward().z, 1, 1e-5f) << "a resting stick leaves the player";
    HoldStick({-25, 0});
    stick->CharacterRotation();
    EXPECT_NEAR(m->transform().forward().x, -1, 1e-4f);
    EXPECT_NEAR(stick->m_Movement.x, -1, 1e-4f);
}

/// Spawns the stick template into the canvas from its first frame, as the first weapon does.
class StickSpawner : public Component {
public:
    GameObject* stickTemplate = nullptr;
    Transform* into = nullptr;
    GameObject* copy = nullptr;
    // Start runs within a frame, so the copy appears in the middle of it and not during setup.
    void Start() override { copy = Instantiate(*stickTemplate, into); }
};

/// The stick as the HUD gets it: spawned from a template into a corner of the canvas during a
/// frame, so the canvas places it only after it was made.
class SpawnedAttackStick : public MovementTestContext {
protected:
    RectTransform* handle = nullptr;
    void SetUp() override {
        GameObject* base = world->CreateStaged("AtkBn_Right");
        auto* r = base->AddComponent<RectTransform>();
        // Anchored to the bottom right corner, the stick's place in the world depends on the
        // screen's size, which the test with a new size relies on.
        r->anchorMin = r->anchorMax = {1, 0};
        r->anchoredPosition = {-250, 250};
        r->sizeDelta = {300, 300};
        GameObject* knob = world->CreateStaged("Handle", &base->transform());
        knob->AddComponent<RectTransform>()->sizeDelta = {120, 120};
        knob->AddComponent<AtkBtn>();
        world->MakeTemplate(*base);
        auto* spawner = Make("Weapon")->AddComponent<StickSpawner>();
        spawner->stickTemplate = base;
        spawner->into = &canvas->transform();
        // The first frame spawns the copy; the others give the canvas time to place it and the
        // stick time to settle at its rest.
        Step(3);
        ASSERT_TRUE(spawner->copy);
        // The handle is taken from the copy, since the template is not the one in the canvas.
        handle = spawner->copy->transform().GetChild(0)->gameObject().GetComponent<RectTransform>();
    }
};

// The handle's rest is its anchored position (0, 0). The stick must take the place the canvas
// gives it as its rest; had it kept the place it was spawned at, the layout alone would look like
// a push and start an attack. Moving the handle by 40 is a real push, and moving it back ends the
// attack.
TEST_F(SpawnedAttackStick, RestsWhereTheCanvasPutsItAndAttacksOnlyWhenPushed) {
    EXPECT_FALSE(AtkBtn::IfShoot.get()) << "being laid out is not a push";
    handle->SetAnchoredPosition({40, 0});
    Step();
    EXPECT_TRUE(AtkBtn::IfShoot.get());
    handle->SetAnchoredPosition({0, 0});
    Step();
    EXPECT_FALSE(AtkBtn::IfShoot.get());
}

// The corner moves with the new size, and the handle moves through the world although its anchored
// position stays the same. The rest position must follow, or the difference would count as a push
// and the player would attack without a finger on the stick.
TEST_F(SpawnedAttackStick, ANewScreenSizeMovesTheStickWithoutPushingIt) {
    Screen::SetSize(1920, 1080);
    Step(2);
    EXPECT_FALSE(AtkBtn::IfShoot.get());
}

}  // namespace
}  // namespace arena::test
