// The poses drawn from animators: a weapon's punch thrusts it along its facing and back, the
// fist drawing back starts where the punch had got to, a smash swings the weapon over and down
// about the hand, and a weapon's pose rides inside its figure's (a figure that walks carries the
// swinging hammer with it); sprung spikes rise straight up, hold, and sink back to rest.

#include "app/render/ProceduralPose.h"
#include "engine/anim/Animator.h"
#include "support/WorldTestContext.h"

#include <glm/gtc/matrix_transform.hpp>

namespace arena::test {
namespace {

using app::ProceduralPose;

class Poses : public WorldTestContext {
protected:
    GameObject* figure = nullptr;
    GameObject* weapon = nullptr;
    Transform* head = nullptr;
    Animator* figureAnimator = nullptr;
    Animator* weaponAnimator = nullptr;

    void SetUp() override {
        WorldTestContext::SetUp();
        figure = Make("Figure");
        figureAnimator = AnimatorOn(*figure, "Character");
        weapon = Make("Weapon", &figure->transform());
        weapon->transform().localPosition = {0.5f, 1, 0};
        head = &Make("Head", &weapon->transform())->transform();
        head->localPosition = {0, 1, 0};  // a hammer's head above the hand
        Step();
    }
    Animator* AnimatorOn(GameObject& g, const std::string& controller) {
        auto* a = g.AddComponent<Animator>();
        a->controller = AssetLibrary<AnimatorController>::Get().Require(controller);
        return a;
    }
    /// Where the head is drawn.
    Vector3 Drawn() const {
        return Vector3(ProceduralPose::Of(*head) * glm::vec4(head->position(), 1));
    }
};

TEST_F(Poses, APunchThrustsForwardAndBackAndTheFistClosesBackFromWhereItGot) {
    weaponAnimator = AnimatorOn(*weapon, "Weapon");
    figureAnimator->SetEnabled(false);
    const Vector3 rest = head->position();
    struct Case {
        const char* state;
        float t, reach;
    };
    for (const Case& c :
         {Case{"Ready", 0.3f, 0}, Case{"Attack", 0, 0}, Case{"Attack", 0.5f, 1},
          Case{"Attack", 1, 0}, Case{"CloseFist", 0.7f, 0.809f}, Case{"CloseFist", 1, 0}}) {
        SCOPED_TRACE(std::string(c.state) + " at " + std::to_string(c.t));
        weaponAnimator->Play(c.state, 0, c.t);
        const Vector3 moved = Drawn() - rest;
        EXPECT_NEAR(moved.z, ProceduralPose::kPunchReach * c.reach, 1e-3f);
        EXPECT_NEAR(moved.x, 0, 1e-4f);
        EXPECT_NEAR(moved.y, 0, 1e-4f);
    }
    // A punch that landed at 0.3 closes back from the same place: the closing starts at 0.7.
    weaponAnimator->Play("Attack", 0, 0.3f);
    const Vector3 atHit = Drawn();
    weaponAnimator->Play("CloseFist", 0, 0.7f);
    EXPECT_NEAR(glm::distance(Drawn(), atHit), 0, 1e-4f);
}

TEST_F(Poses, ASmashSwingsTheHeadOverAndDownAboutTheHand) {
    weaponAnimator = AnimatorOn(*weapon, "Hammer");
    figureAnimator->SetEnabled(false);
    weaponAnimator->Play("Smash", 0, 0.5f);
    const Vector3 hand = weapon->transform().position(), drawn = Drawn();
    EXPECT_NEAR(glm::distance(drawn, hand), 1, 1e-4f) << "it turns about the hand";
    EXPECT_GT(drawn.z - hand.z, 0.95f) << "the head comes down in front";
    EXPECT_LT(drawn.y - hand.y, 0) << "past level, towards the ground";
    weaponAnimator->Play("Ready", 0, 0.2f);
    EXPECT_NEAR(glm::distance(Drawn(), head->position()), 0, 1e-4f);
}

TEST_F(Poses, AWeaponsSwingRidesInsideItsFiguresPose) {
    weaponAnimator = AnimatorOn(*weapon, "Hammer");
    weaponAnimator->Play("Smash", 0, 0.5f);
    figureAnimator->SetEnabled(false);
    const Vector3 swungAlone = Drawn();
    figureAnimator->SetEnabled(true);
    figureAnimator->Play("Dash", 0, 0.5f);
    const glm::mat4 lean = ProceduralPose::OfAnimator(*figureAnimator);
    EXPECT_NEAR(glm::distance(Drawn(), Vector3(lean * glm::vec4(swungAlone, 1))), 0, 1e-4f);
}

TEST_F(Poses, SprungSpikesRiseStraightUpHoldAndSinkBack) {
    figureAnimator->SetEnabled(false);
    Animator* spikes = AnimatorOn(*weapon, "SpikeTrap");
    const Vector3 rest = head->position();
    struct Case {
        const char* state;
        float t, rise;
    };
    for (const Case& c : {Case{"Rest", 0.4f, 0}, Case{"Spike", 0, 0}, Case{"Spike", 0.0625f, 0.5f},
                          Case{"Spike", 0.125f, 1}, Case{"Spike", 0.45f, 1},
                          Case{"Spike", 0.75f, 0.5f}, Case{"Spike", 1, 0}}) {
        SCOPED_TRACE(std::string(c.state) + " at " + std::to_string(c.t));
        spikes->Play(c.state, 0, c.t);
        const Vector3 moved = Drawn() - rest;
        EXPECT_NEAR(moved.y, ProceduralPose::kSpikeRise * c.rise, 1e-4f);
        EXPECT_NEAR(moved.x, 0, 1e-4f);
        EXPECT_NEAR(moved.z, 0, 1e-4f);
    }
}

}  // namespace
}  // namespace arena::test
