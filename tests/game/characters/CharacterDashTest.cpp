// The dash: 10 units along the keyboard direction in half a second, stopped short by a wall, a
// cooldown of 1.25 s from its start, the condition handed back only while still Dashing; and
// the afterimage trail: images only while dashing, a frame-counted fade, a pool that runs out.

#include "engine/anim/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "game/characters/AfterImagePool.h"
#include "game/characters/CharacterDash.h"
#include "support/FigureModel.h"
#include "support/MovementTestContext.h"

namespace arena::test {
namespace {

using game::CharacterConditions;
using game::CharacterDash;

// Every test here starts from a figure standing on flat ground whose dash looks for obstacles on
// layer 12 only. Wall() puts its boxes on that same layer, so the mask and the wall's layer have
// to change together, or the dash would no longer look for the walls.
class Dash : public MovementTestContext {
protected:
    game::CharacterMovement* mover = nullptr;
    CharacterDash* dash = nullptr;

    void SetUp() override {
        Ground({0, 0, 0}, {60, 1, 60});
        mover = Figure();
        dash = mover->gameObject().AddComponent<CharacterDash>();
        dash->obstaclesLayerMask = LayerMask::Of({12});
    }
    game::Character& character() { return CharacterOf(mover); }
    Vector3 At() const { return mover->transform().position(); }
    /// Holds the keyboard direction and taps `key` (F unless said otherwise).
    void DashTowards(float h, float v, KeyCode key = KeyCode::F) {
        input.SetAxisOverride("Horizontal", h);
        input.SetAxisOverride("Vertical", v);
        input.SetKey(key, true);
        Step();
        input.SetKey(key, false);
        input.SetAxisOverride("Horizontal", std::nullopt);
        input.SetAxisOverride("Vertical", std::nullopt);
    }
    // The box is 1 thick along x and 20 long along z, so a dash along x cannot slip past its side.
    void Wall(Vector3 at) {
        GameObject* w = Make("Wall");
        w->layer = 12;
        w->transform().SetPosition(at);
        w->AddComponent<BoxCollider>()->size = {1, 4, 20};
    }
};

TEST_F(Dash, ThrowsTheFigureTenUnitsInHalfASecond) {
    DashTowards(1, 0);
    // The origin recorded by the dash is used because DashTowards has already run one frame, so
    // the figure's own position may have left the start.
    const Vector3 start = dash->_originPosition;
    EXPECT_EQ(character().characterState, CharacterConditions::Dashing);
    // Half of the half second covers half of the ten units, so the speed is even throughout the
    // dash.
    RunFor(0.25);
    EXPECT_NEAR(At().x - start.x, 5, 0.1);
    // 0.25 + 0.26 s is just past the half second, so the frame that ends the dash and restores the
    // condition has run.
    RunFor(0.26);
    EXPECT_EQ(character().characterState, CharacterConditions::ControlledMovement);
    EXPECT_FALSE(dash->_dashing);
    EXPECT_NEAR(At().x - start.x, 10, 0.05) << "its last step lands just short of the aim";
    EXPECT_LE(At().x - start.x, 10);
}

TEST_F(Dash, WithoutADirectionNothingHappensAndNoCooldownStarts) {
    DashTowards(0, 0);
    EXPECT_FALSE(dash->_dashing);
    // A refused tap must cost nothing: the cooldown stays at 0, so a tap with a direction can dash
    // at once.
    EXPECT_EQ(dash->_currentCooldown, 0);
}

TEST_F(Dash, AWallFourUnitsAwayStopsItWithinFour) {
    Wall({4.9f, 0, 0});  // its face 4.4 away; the capsule, 0.5 wide, touches it at 3.9
    const Vector3 start = At();
    DashTowards(1, 0);
    RunFor(0.6);
    EXPECT_LE(At().x - start.x, 4);
    // The lower bound shows that the figure really dashed up to the wall and was not simply
    // refused.
    EXPECT_GT(At().x - start.x, 3);
}

// The second tap falls 1 s after the first start: 1 - kDt of waiting plus the frame of the tap.
// The third falls at 1.3 s by the same sum. The cooldown of 1.25 s lies between them. Counted from
// the end of the first dash it would last until 1.75 s, and the third tap would fail.
TEST_F(Dash, TheCooldownRunsFromTheStart) {
    DashTowards(0, 1);
    RunFor(1 - kDt);
    DashTowards(0, 1);
    EXPECT_FALSE(dash->_dashing) << "1 s after the first start is too soon";
    RunFor(0.3 - kDt);
    DashTowards(0, 1);
    EXPECT_TRUE(dash->_dashing) << "1.3 s after it, the next dash goes";
    EXPECT_NEAR(dash->_destinationPosition.z - dash->_originPosition.z, 10, 1e-4);
}

TEST_F(Dash, SpaceDashesTooAndADiagonalIsOneUnitLong) {
    DashTowards(1, 1, KeyCode::Space);
    ASSERT_TRUE(dash->_dashing);
    EXPECT_NEAR(glm::length(dash->_destinationPosition - dash->_originPosition), 10, 1e-4);
}

// The freeze comes 0.2 s into the dash and the check after 0.6 s, when the dash is over. Handing
// back ControlledMovement without first looking for Dashing would thaw the figure early.
TEST_F(Dash, ItsEndLeavesAConditionSetMeanwhile) {
    DashTowards(1, 0);
    RunFor(0.2);
    character().characterState = CharacterConditions::Frozen;
    RunFor(0.4);
    EXPECT_FALSE(dash->_dashing);
    EXPECT_EQ(character().characterState, CharacterConditions::Frozen);
}

TEST_F(Dash, OnlyAFigureInControlDashes) {
    character().characterState = CharacterConditions::Paused;
    DashTowards(1, 0);
    EXPECT_FALSE(dash->_dashing);
}

/// A figure with an animator and a model, and an afterimage pool behind it.
class Trail : public Dash {
protected:
    game::AfterImagePool* pool = nullptr;
    GameObject* imageTemplate = nullptr;

    // Order matters here. The template gets its animator, renderer and material before the pool
    // clones it, and the holder is staged so that the pool's fields are filled before Awaken
    // starts it. Both animators share one controller, so a parameter copied from the figure exists
    // under the same name on the image.
    void SetUp() override {
        Dash::SetUp();
        auto controller = AnimatorController::FromJson(Json::parse(
            R"({"parameters": [{"name": "Speed", "type": "Float"}], "defaultState": "Dash",
                "states": [{"name": "Dash", "length": 0.5, "loop": true}]})"));
        auto* animator = mover->gameObject().AddComponent<Animator>();
        animator->controller = controller;
        imageTemplate = world->CreateStaged("Afterimage");
        auto* image = imageTemplate->AddComponent<game::AfterImage>();
        auto* mine = imageTemplate->AddComponent<Animator>();
        mine->controller = controller;
        image->myAnimator = mine;
        image->myRenderer =
            world->CreateStaged("Body", &imageTemplate->transform())->AddComponent<MeshRenderer>();
        image->myRenderer->SetSharedMaterial(MakeMaterial("Glow", {0.4f, 0.8f, 1, 1}));
        world->MakeTemplate(*imageTemplate);
        GameObject* holder = world->CreateStaged("Trail", &mover->transform());
        pool = holder->AddComponent<game::AfterImagePool>();
        pool->prefab = imageTemplate;
        pool->targetObject = &mover->gameObject();
        pool->targetAnimator = animator;
        world->Awaken(*holder, &mover->transform());
        Step();
    }
    // Adding the flag as 0 or 1 counts the images in use.
    int Fading() const {
        int n = 0;
        for (auto& image : pool->afterImages) n += image->active;
        return n;
    }
};

TEST_F(Trail, ThePoolMakesItsImagesUnlitAtTheTopOfTheScene) {
    ASSERT_EQ(pool->afterImages.size(), 10u);
    // The images' parent is a separate object with no parent of its own. Under the figure, they
    // would be carried along by it instead of staying behind as a trail.
    GameObject& holder = pool->afterImages[0]->transform().parent()->gameObject();
    EXPECT_EQ(holder.name, "[Pool]Afterimage");
    EXPECT_EQ(holder.transform().parent(), nullptr);
    EXPECT_EQ(pool->afterImages[3]->material()->GetFloat("_Intensity"), 0);
    EXPECT_EQ(Fading(), 0);
}

// The interval is as long as the dash, which leaves room for one image at most. The inner loop
// counts the frames in which the trail goes from no image to some. At 300 frames per second its
// 200 frames last about 0.67 s, longer than the dash, and the extra second takes the figure past
// the 1.25 s cooldown before the next one. Alternating directions keep it near its start.
TEST_F(Trail, WithTheDefaultsOneDashLeavesAtMostOneImage) {
    pool->interval = 0.5f;
    for (int d = 0; d < 3; ++d) {
        int shown = 0;
        bool was = false;
        DashTowards(d % 2 ? -1.0f : 1.0f, 0);
        for (int f = 0; f < 200; ++f) {
            Step();
            shown += Fading() > 0 && !was;
            was = Fading() > 0;
        }
        EXPECT_LE(shown, 1) << "dash " << d;
        RunFor(1);
    }
}

// The fade is linear and counted in frames: from 2 it loses 2/45 each step, so 44 steps leave 2/45
// and the 45th leaves 0. The image is released only on the following step, so it stays taken for
// one frame at zero intensity.
TEST_F(Trail, AnImageFadesOverFortyFiveFramesAndIsFreeTheFrameAfter) {
    game::AfterImage& image = *pool->afterImages[0];
    image.pow = 2;
    image.Activate();
    EXPECT_FLOAT_EQ(image.intensity, 2);
    EXPECT_FLOAT_EQ(image.material()->GetFloat("_GlowStrength"), 2);
    Step(44);
    EXPECT_TRUE(image.active);
    EXPECT_FLOAT_EQ(image.intensity, 2.0f / 45);
    Step();
    EXPECT_FLOAT_EQ(image.intensity, 0);
    EXPECT_TRUE(image.active) << "it reached 0 this frame";
    Step();
    EXPECT_FALSE(image.active);
}

TEST_F(Trail, AnImageCopiesThePoseAndFreezesIt) {
    mover->transform().SetRotation(math::Euler(0, 90, 0));
    auto* theirs = mover->GetComponent<Animator>();
    theirs->SetFloat("Speed", 3);
    game::AfterImage& image = *pool->afterImages[0];
    image.Activate();
    EXPECT_EQ(image.transform().position(), mover->transform().position());
    EXPECT_NEAR(image.transform().eulerAngles().y, 90, 1e-3);
    EXPECT_FLOAT_EQ(image.myAnimator->GetFloat("Speed"), 3);
    // The image's animator is stopped, so the copied pose stays as it was while the figure's own
    // animation runs on.
    EXPECT_EQ(image.myAnimator->speed, 0);
}

// Ten calls without a frame between them take all ten images. The eleventh finds none free and
// adds nothing, so a running fade is never cut short.
TEST_F(Trail, WhenEveryImageFadesNoneIsAdded) {
    for (int i = 0; i < 10; ++i) pool->AddAfterImage();
    EXPECT_EQ(Fading(), 10);
    const float before = pool->afterImages[0]->time;
    pool->AddAfterImage();
    EXPECT_EQ(pool->afterImages[0]->time, before) << "the oldest is not taken over";
}

}  // namespace
}  // namespace arena::test
