// How hits and deaths show and sound: a short white flash over the whole model, the hurt sound
// or, for a hit the shield took, the block sound, a camera knock and a red flash for the
// player's hits that took points, and the death sound; nothing of it on a dead figure.

#include "engine/audio/AudioSource.h"
#include "engine/render/CameraShake.h"
#include "game/characters/Character.h"
#include "game/health/HitFeedback.h"
#include "support/FigureModel.h"

namespace arena::test {
namespace {

class Feedback : public WorldTestContext {
protected:
    FigureModel model;
    GameObject* figure = world->CreateStaged("Player");
    CameraShake* shake = Make("Main Camera")->AddComponent<CameraShake>();
    game::CharacterHealth* health = nullptr;
    game::HitFeedback* feedback = nullptr;
    AudioSource* voice = nullptr;
    std::shared_ptr<AudioClip> hurt = Clip(), block = Clip(), death = Clip();

    static std::shared_ptr<AudioClip> Clip() {
        auto c = std::make_shared<AudioClip>();
        c->length = 0.3f;
        return c;
    }
    void SetUp() override {
        figure->AddComponent<game::Character>();
        model.Build(*world, *figure, true);
        health = figure->AddComponent<game::CharacterHealth>();
        auto* handler = figure->AddComponent<game::ModelMaterialHandler>();
        handler->modelObject = model.root;
        voice = figure->AddComponent<AudioSource>();
        voice->playOnAwake = false;
        feedback = figure->AddComponent<game::HitFeedback>();
        feedback->hurtSound = hurt;
        feedback->blockSound = block;
        feedback->deathSound = death;
        feedback->shakeOnHit = 0.4f;
        feedback->flashOnHit = 0.6f;
        world->Awaken(*figure);
    }
    float Flash() const { return model.parts[2]->ResolvedFloat("_Flash"); }
};

TEST_F(Feedback, AHitFlashesTheModelWhiteForAMomentAndSounds) {
    health->OnDamage(1);
    EXPECT_FLOAT_EQ(Flash(), 1);
    EXPECT_EQ(voice->oneShotCount(), 1);
    EXPECT_FLOAT_EQ(shake->trauma, 0.4f);
    EXPECT_FLOAT_EQ(shake->flash, 0.6f);
    RunFor(0.07);
    EXPECT_FLOAT_EQ(Flash(), 1);
    RunFor(0.03);
    EXPECT_FLOAT_EQ(Flash(), 0);
}

TEST_F(Feedback, AShieldedHitRingsAndKnocksButDoesNotFlashTheScreenRed) {
    health->DefenseBuff();
    health->OnDamage(2);
    EXPECT_EQ(voice->oneShotCount(), 1);
    EXPECT_FLOAT_EQ(shake->trauma, 0.4f);
    EXPECT_FLOAT_EQ(shake->flash, 0) << "no points taken, no red";
}

TEST_F(Feedback, TheDeathSoundsOnceAndTheDeadShowNoMoreHits) {
    health->OnDamage(8);
    GameObject* sound = GameObject::Find("One shot audio");
    ASSERT_NE(sound, nullptr) << "the death sounds from a place of its own";
    EXPECT_EQ(sound->GetComponent<AudioSource>()->oneShotCount(), 1);
    EXPECT_FALSE(figure->activeSelf()) << "the player is switched off at once, its sound goes on";
    figure->SetActive(true);
    health->OnDamage(1);
    EXPECT_EQ(voice->oneShotCount(), 0) << "nothing from a dead figure";
    EXPECT_FLOAT_EQ(Flash(), 0);
}

}  // namespace
}  // namespace arena::test
