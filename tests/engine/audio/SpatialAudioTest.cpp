// Sounds in the stereo field: an effect sits where its source stands across the listener's
// view, music stays in the middle, a source may opt out; a one-shot at a point outlives what
// made it and its object goes once the sound is over.

#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "support/WorldTestContext.h"

namespace arena::test {
namespace {

class Spatial : public WorldTestContext {
protected:
    AudioListener* ears = Make("Main Camera")->AddComponent<AudioListener>();
    std::shared_ptr<AudioClip> clip = [] {
        auto c = std::make_shared<AudioClip>();
        c->length = 0.5f;
        return c;
    }();

    AudioSource* SourceAt(Vector3 at, AudioBus bus = AudioBus::Effects) {
        GameObject* g = Make("Source");
        g->transform().SetPosition(at);
        auto* s = g->AddComponent<AudioSource>();
        s->outputAudioMixerGroup = bus;
        return s;
    }
};

TEST_F(Spatial, AnEffectSitsByItsPlaceAcrossTheView) {
    ears->panWidth = 10;
    EXPECT_FLOAT_EQ(SourceAt({5, 0, 30})->Pan(), 0.5f) << "depth does not matter";
    EXPECT_FLOAT_EQ(SourceAt({-25, 0, 0})->Pan(), -1);
    ears->transform().SetEulerAngles({0, 180, 0});  // facing back: right and left swap
    EXPECT_NEAR(SourceAt({5, 0, 0})->Pan(), -0.5f, 1e-5f);
}

TEST_F(Spatial, MusicAndSourcesThatOptOutStayInTheMiddle) {
    EXPECT_EQ(SourceAt({8, 0, 0}, AudioBus::Music)->Pan(), 0);
    AudioSource* ui = SourceAt({8, 0, 0});
    ui->spatialBlend = 0;
    EXPECT_EQ(ui->Pan(), 0);
    ui->spatialBlend = 0.5f;
    EXPECT_FLOAT_EQ(ui->Pan(), 0.5f * ears->PanOf({8, 0, 0}));
}

TEST_F(Spatial, TheVoicesCarryTheirPan) {
    AudioSource* s = SourceAt({7, 0, 0});
    s->clip = clip;
    s->Play();
    std::vector<AudioVoice> voices = AudioEngine::Get().Voices();
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_FLOAT_EQ(voices[0].pan, 0.5f);
}

TEST_F(Spatial, AOneShotAtAPointGoesWhenItsSoundIsOver) {
    AudioSource::PlayClipAtPoint(clip, {-7, 0, 0});
    GameObject* shot = GameObject::Find("One shot audio");
    ASSERT_NE(shot, nullptr);
    Ref<GameObject> held(shot);
    EXPECT_EQ(shot->GetComponent<AudioSource>()->oneShotCount(), 1);
    EXPECT_FLOAT_EQ(shot->GetComponent<AudioSource>()->Pan(), -0.5f);
    RunFor(0.55);
    EXPECT_TRUE(held);
    RunFor(0.1);
    EXPECT_FALSE(held);
    AudioSource::PlayClipAtPoint(nullptr, {0, 0, 0});
    EXPECT_EQ(GameObject::Find("One shot audio"), nullptr) << "no clip, no object";
}

}  // namespace
}  // namespace arena::test
