// The shield bubble's turning rings and shine sweep, and the healing pickup that only the run's
// player takes, whichever figure template the player came from.

#include "engine/physics/SphereCollider.h"
#include "game/health/HealingEffect.h"
#include "game/health/Shield.h"
#include "support/FigureModel.h"
#include "support/RunTestContext.h"

namespace arena::test {
namespace {

// The members are built in the order they are declared, after the base that supplies the world, so
// the barrier has to stand before its children and its Shield.
class ShieldBubble : public WorldTestContext {
protected:
    GameObject* barrier = world->CreateStaged("Barrier");
    GameObject* body = world->CreateStaged("Body", &barrier->transform());
    GameObject* ring = world->CreateStaged("Ring1", &barrier->transform());
    game::Shield* shield = barrier->AddComponent<game::Shield>();
    std::shared_ptr<Material> asset = MakeMaterial("Shield", {0.3f, 0.7f, 1, 0.35f});

    // The body's material and the Shield's references are set while the barrier is still staged,
    // so the Shield finds them when it wakes.
    void SetUp() override {
        body->AddComponent<MeshRenderer>()->SetSharedMaterial(asset);
        shield->ShieldBody = body;
        shield->Ring1 = ring;
        world->Awaken(*barrier);
    }
};

TEST_F(ShieldBubble, TheSweepWaitsTwoSecondsAndTakes263FramesOnItsOwnMaterial) {
    // Stops half a frame short of 2 s, so the next Step crosses the mark whatever the rounding of
    // the summed frame times.
    RunFor(2 - kDt / 2);
    EXPECT_FALSE(shield->isShine);
    Step();
    ASSERT_TRUE(shield->isShine);
    int frames = 0;
    // The limit of 1000 frames ends the loop with a failed count if the sweep never finishes.
    while (shield->isShine && frames < 1000) {
        Step();
        ++frames;
    }
    EXPECT_EQ(frames, 263);
    EXPECT_FLOAT_EQ(shield->offsetY, 1);
    // The timer is back at zero when the sweep ends, so the next wait starts from the beginning.
    EXPECT_EQ(shield->curTime, 0);
    ASSERT_NE(shield->shieldMat(), nullptr);
    EXPECT_NE(shield->shieldMat(), asset.get()) << "the sweep animates the bubble's own copy";
    // The shared asset must not even gain the sweep's property, or other users of that material
    // would be changed with it.
    EXPECT_FALSE(asset->HasProperty("_ScanningOffsetY"));
}

TEST_F(ShieldBubble, RingsTurnTenDegreesASecondAboutTheirOwnAxis) {
    RunFor(3);
    Vector3 up = ring->transform().up();
    // Three seconds at ten degrees make 30. The y of the ring's up vector is the cosine of its
    // tilt, clamped because rounding could push it past 1, where acos gives NaN.
    EXPECT_NEAR(glm::degrees(std::acos(glm::clamp(up.y, -1.0f, 1.0f))), 30, 0.5);
    EXPECT_NEAR(ring->transform().right().x, 1, 1e-4) << "turned about its own right axis";
}

// One touch of the pickup: who touches it, the player's health before and after, and whether the
// pickup is gone. The name becomes the ending of the test's name.
struct HealCase {
    const char* name;
    int healthBefore;
    bool player;
    int healthAfter;
    bool usedUp;
};

class HealingPickup : public RunTestContext, public ::testing::WithParamInterface<HealCase> {};

// The health set and checked is the player's in every row, even when an enemy touches, so the
// enemy row proves that its touch heals nobody.
TEST_P(HealingPickup, OnlyThePlayerTakesItAndNeverAboveEight) {
    BuildLevel();
    Step();
    GameObject* toucher = GetParam().player ? &player()->gameObject() : Make("Enemy");
    auto* collider = toucher->AddComponent<SphereCollider>();
    playerHealth()->currentHealth = GetParam().healthBefore;
    Ref<GameObject> pickup(Make("Heal"));
    pickup->AddComponent<game::HealingEffect>()->OnTriggerEnter(*collider);
    // A frame has to pass before the pickup's removal is checked.
    Step();
    EXPECT_EQ(playerHealth()->currentHealth, GetParam().healthAfter);
    EXPECT_EQ(!pickup, GetParam().usedUp);
}

// A player at full health still uses the pickup up, though the value stays at 8.
INSTANTIATE_TEST_SUITE_P(HealthEffects, HealingPickup,
                         ::testing::Values(HealCase{"PlayerHurt", 5, true, 6, true},
                                           HealCase{"PlayerWhole", 8, true, 8, true},
                                           HealCase{"Enemy", 5, false, 5, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunTestContext, TheHealingPickupKnowsTheOtherFigureTemplateToo) {
    BuildLevel();
    // The template is renamed before the first Step, in which the player is spawned, so the copy
    // carries the new name with "(Clone)" behind it.
    playerTemplate->name = "Player_Character_Demo_male";
    Step();
    ASSERT_EQ(player()->name(), "Player_Character_Demo_male(Clone)");
    auto* collider = player()->gameObject().AddComponent<SphereCollider>();
    playerHealth()->currentHealth = 3;
    Make("Heal")->AddComponent<game::HealingEffect>()->OnTriggerEnter(*collider);
    EXPECT_EQ(playerHealth()->currentHealth, 4);
}

}  // namespace
}  // namespace arena::test
