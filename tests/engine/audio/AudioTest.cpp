/*
 * Plays two sources through the global audio engine and checks the voices that come out: their
 * gain by group, how time moves them on, and when they end. The fixture builds the clips, wakes
 * the sources without starting them, and takes its mixer by reference from the engine. Tests set a
 * source or the mixer, move time with Run, then read the result from Voices, GainOf or the source
 * itself. The last test needs no world and checks how clips and mixers are read from JSON.
 */
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSource.h"

#include "support/NoReferences.h"
#include "support/WorldTestContext.h"

namespace arena::test {
namespace {

/// A music player and an effects player, 50 frames a second.
class Sound : public WorldTestContext {
protected:
    static constexpr double kFrame = 0.02;
    // Members are initialised in the order they are declared, so the clips must stay above the
    // sources, whose own initialisers read them.
    std::shared_ptr<AudioClip> shot = Clip("Shot", 0.5f);
    std::shared_ptr<AudioClip> theme = Clip("Theme", 4);
    AudioSource* music = Source("Music", theme, AudioBus::Music);
    AudioSource* effects = Source("Gun", shot, AudioBus::Effects);
    AudioMixer& mixer = AudioEngine::Get().mixer();

    static std::shared_ptr<AudioClip> Clip(const std::string& name, float length) {
        auto c = std::make_shared<AudioClip>();
        c->length = length;
        c->generator = "test";
        return AssetLibrary<AudioClip>::Get().Add(name, c);
    }
    // The fields are set while the object is only staged, so that Awaken already sees the clip,
    // the group and playOnAwake = false. The pointer returned does not own the source.
    AudioSource* Source(const std::string& name, std::shared_ptr<AudioClip> clip, AudioBus bus) {
        GameObject* g = world->CreateStaged(name);
        auto* s = g->AddComponent<AudioSource>();
        s->clip = std::move(clip);
        s->playOnAwake = false;
        s->outputAudioMixerGroup = bus;
        world->Awaken(*g);
        return s;
    }
    void Run(double seconds) { RunFor(seconds, kFrame); }
    // Returns the gain of the first voice with the source's id, so a source with several voices
    // shows only one of them. The result -1 means no voice at all, which keeps it apart from 0, a
    // voice that is there but silent.
    float GainOf(const AudioSource* s) const {
        for (const AudioVoice& v : AudioEngine::Get().Voices())
            if (v.source == s->Id()) return v.gain;
        return -1;
    }
};

TEST_F(Sound, MixerParametersRouteToTheirBus) {
    struct Case {
        const char* parameter;
        float decibels;
        float musicGain, effectsGain;
    };
    // Gain is 10^(dB / 20): -6.0206 gives 0.5, and 40 is first held to 20 and so gives 10.
    const Case cases[] = {
        {"BGMSound", 0, 1, 1},           {"BGMSound", -80, 0, 1},
        {"EffectSound", -80, 1, 0},      {"EffectSound", -200, 1, 0},  // held at -80
        {"BGMSound", -6.0206f, 0.5f, 1}, {"EffectSound", 40, 1, 10},   // held at +20 dB
    };
    music->Play();
    effects->Play();
    for (const Case& c : cases) {
        // The mixer keeps a value once set, so both parameters are cleared or the row before would
        // still act on its group.
        mixer.ClearFloat("BGMSound");
        mixer.ClearFloat("EffectSound");
        ASSERT_TRUE(mixer.SetFloat(c.parameter, c.decibels));
        EXPECT_NEAR(GainOf(music), c.musicGain, 1e-4f) << c.parameter << " " << c.decibels;
        EXPECT_NEAR(GainOf(effects), c.effectsGain, 1e-4f) << c.parameter << " " << c.decibels;
    }
    // The last row asked for 40 dB; reading back 20 shows that GetFloat reports the held value and
    // not the one asked for.
    float db = 1;
    ASSERT_TRUE(mixer.GetFloat("EffectSound", db));
    EXPECT_EQ(db, 20);
}

TEST_F(Sound, ATrimScalesItsGroupButNeverLiftsASilentOne) {
    music->Play();
    effects->Play();
    mixer.SetTrim(AudioBus::Music, 0.25f);
    EXPECT_FLOAT_EQ(GainOf(music), 0.25f);
    EXPECT_FLOAT_EQ(GainOf(effects), 1) << "each group has its own trim";
    mixer.SetFloat("BGMSound", -80);
    EXPECT_EQ(GainOf(music), 0.0f);
    mixer.SetTrim(AudioBus::Master, 0.5f);
    // At 0 dB the group's own gain is 1 again, so what is left is 1 * 0.25 * 0.5 = 0.125. The
    // music trim has outlived both changes of the parameter.
    mixer.SetFloat("BGMSound", 0);
    EXPECT_FLOAT_EQ(GainOf(music), 0.125f) << "Master's trim on top of the group's";
    for (float odd : {-1.0f, 7.0f, std::nanf("")}) mixer.SetTrim(AudioBus::Effects, odd);
    EXPECT_FLOAT_EQ(mixer.Trim(AudioBus::Effects), 1) << "held within [0, 1]; not a number is 1";
}

TEST_F(Sound, MixerRefusesUnknownParametersAndNonNumbers) {
    LogCapture log;
    EXPECT_FALSE(mixer.SetFloat("MasterVolume", -10));
    EXPECT_FALSE(mixer.SetFloat("BGMSound", std::nanf("")));
    // The 7 is a marker: a GetFloat that fails must leave the caller's variable as it was.
    float db = 7;
    EXPECT_FALSE(mixer.GetFloat("MasterVolume", db));
    EXPECT_EQ(db, 7);
    ASSERT_TRUE(mixer.GetFloat("BGMSound", db));
    // The refused NaN must not have been stored, so the parameter still reads 0.
    EXPECT_EQ(db, 0);
    EXPECT_TRUE(log.Contains("MasterVolume"));
}

TEST_F(Sound, SilenceIsExactAndVolumeMuteAndScaleMultiply) {
    // The formula alone would give 0.0001 at -80 dB, which is still a sound; the floor is exactly
    // 0, hence no tolerance.
    EXPECT_EQ(AudioMixer::DecibelsToGain(-80), 0.0f);
    effects->volume = 0.5f;
    effects->Play();
    effects->PlayOneShot(shot, 0.5f);
    auto voices = AudioEngine::Get().Voices();
    ASSERT_EQ(voices.size(), 2u);
    // The main clip comes first, at the source's volume of 0.5. The one-shot multiplies its own
    // scale on top: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(voices[0].gain, 0.5f);
    EXPECT_FLOAT_EQ(voices[1].gain, 0.25f);
    effects->volume = 3;  // out of range: held to 1
    EXPECT_FLOAT_EQ(GainOf(effects), 1);
    effects->mute = true;
    EXPECT_EQ(GainOf(effects), 0) << "muted, yet still playing";
    EXPECT_TRUE(effects->isPlaying());
}

TEST_F(Sound, IsPlayingEndsWithTheClip) {
    struct Case {
        float pitch;
        double playsFor;
    };
    // The clip of 0.5 s lasts 0.5 / pitch seconds: 0.25 s at pitch 2 and 1 s at pitch 0.5.
    for (Case c : {Case{1, 0.5}, Case{2, 0.25}, Case{0.5f, 1.0}}) {
        effects->pitch = c.pitch;
        effects->Play();
        // Looks 0.04 s before the end and 0.02 s after it, at 0.46 s and 0.52 s for pitch 1, so
        // that a rounding error in the summed frames cannot decide the result.
        Run(c.playsFor - 0.04);
        EXPECT_TRUE(effects->isPlaying()) << "pitch " << c.pitch;
        Run(0.06);
        EXPECT_FALSE(effects->isPlaying()) << "pitch " << c.pitch;
        EXPECT_EQ(effects->time(), 0);
    }
}

TEST_F(Sound, LoopingWrapsAndPlayRestarts) {
    effects->loop = true;
    effects->Play();
    Run(1.2);
    EXPECT_TRUE(effects->isPlaying());
    // 1.2 s of a 0.5 s clip are two full rounds and 0.2 s of the third.
    EXPECT_NEAR(effects->time(), 0.2f, 1e-3f);
    effects->Play();
    EXPECT_EQ(effects->time(), 0) << "Play starts over";
    effects->loop = false;
    Run(0.52);
    EXPECT_FALSE(effects->isPlaying()) << "switching loop off lets it end";
}

TEST_F(Sound, PlaybackRunsOnRealTimeButPauseHolds) {
    music->Play();
    Time::SetTimeScale(0);
    Run(1);
    EXPECT_NEAR(music->time(), 1.0f, 1e-3f) << "a stopped game does not stop sound";
    music->Pause();
    EXPECT_FALSE(music->isPlaying());
    // A paused source gives no voice, where a muted one gives a voice of gain 0.
    EXPECT_TRUE(AudioEngine::Get().Voices().empty());
    Run(1);
    music->UnPause();
    EXPECT_TRUE(music->isPlaying());
    EXPECT_NEAR(music->time(), 1.0f, 1e-3f);
}

TEST_F(Sound, OneShotsOverlapAndEndOnTheirOwn) {
    effects->PlayOneShot(shot);
    // The first one-shot ends at 0.5 s and the second at 0.8 s, so both sound at 0.3 s and one is
    // left at 0.6 s.
    Run(0.3);
    effects->PlayOneShot(shot);
    EXPECT_FALSE(effects->isPlaying()) << "one-shots are not the main clip";
    EXPECT_EQ(effects->oneShotCount(), 2);
    Run(0.3);
    EXPECT_EQ(effects->oneShotCount(), 1);
    effects->Stop();
    EXPECT_EQ(effects->oneShotCount(), 0);
    effects->PlayOneShot(nullptr);
    EXPECT_EQ(effects->oneShotCount(), 0);
}

TEST_F(Sound, SwitchingOffOrDestroyingSilences) {
    music->Play();
    effects->Play();
    music->gameObject().SetActive(false);
    EXPECT_FALSE(music->isPlaying());
    world->Destroy(&effects->gameObject());
    Step(1, kFrame);
    EXPECT_TRUE(AudioEngine::Get().Voices().empty());
    // Set while the object is off, so that the activation below is what starts the music.
    music->playOnAwake = true;
    music->gameObject().SetActive(true);
    EXPECT_TRUE(music->isPlaying()) << "play on awake, again on each activation";
}

TEST_F(Sound, ADisabledSourceRefusesToPlay) {
    LogCapture log;
    effects->SetEnabled(false);
    effects->Play();
    for (int i = 0; i < 3; ++i) effects->PlayOneShot(shot);
    EXPECT_FALSE(effects->isPlaying());
    EXPECT_EQ(effects->oneShotCount(), 0) << "nothing piles up unheard";
    EXPECT_TRUE(log.Contains("disabled audio source"));
}

TEST_F(Sound, MixHandsTheVoicesToTheBackend) {
    auto backend = std::make_unique<SilentAudioBackend>();
    // The pointer is taken before the move, because SetBackend takes over ownership.
    SilentAudioBackend* silent = backend.get();
    AudioEngine::Get().SetBackend(std::move(backend));
    music->Play();
    effects->PlayOneShot(shot);
    AudioEngine::Get().Mix();
    EXPECT_EQ(silent->lastVoiceCount, 2u);
}

TEST_F(Sound, OperationsByName) {
    const OpInfo* play = TypeOf<AudioSource>().FindOp("Play");
    const OpInfo* playing = TypeOf<AudioSource>().FindOp("IsPlaying");
    ASSERT_TRUE(play && playing);
    NoReferences ctx;
    play->invoke(music, Json::array(), ctx);
    EXPECT_EQ(playing->invoke(music, Json::array(), ctx), true);
}

TEST(AudioData, ClipAndMixerDefinitions) {
    auto c = AudioClip::FromJson(
        {{"frequency", 4}, {"channels", 2}, {"samples", {0, 0, 1, 1, 0, 0, 1, 1}}});
    // Eight values over two channels are four frames; at 4 frames a second they last 1 s.
    EXPECT_FLOAT_EQ(c->length, 1.0f);
    EXPECT_EQ(AudioClip::FromJson({{"generator", "laser"}, {"length", 0.25}})->length, 0.25f);
    const Json badClips[] = {
        Json::array(),
        Json::object(),
        {{"generator", "laser"}, {"length", -1}},
        {{"channels", 2}, {"samples", {0, 0, 1}}},
        {{"frequency", 0}, {"generator", "x"}},
    };
    for (const Json& j : badClips) EXPECT_THROW(AudioClip::FromJson(j), FieldError) << j.dump();

    // The exposed map ties a parameter's name to the group it drives, so a mixer's data can choose
    // a name other than BGMSound.
    auto m = AudioMixer::FromJson(
        {{"groups", {{"Music", -6}}}, {"exposed", {{"Music Volume", "Music"}}}});
    EXPECT_EQ(m->GroupVolume(AudioBus::Music), -6);
    EXPECT_TRUE(m->SetFloat("Music Volume", -80));
    EXPECT_TRUE(m->ClearFloat("Music Volume"));
    EXPECT_EQ(m->GroupVolume(AudioBus::Music), -6) << "cleared back to its defined level";
    EXPECT_THROW(AudioMixer::FromJson({{"groups", {{"Voice", 0}}}}), FieldError);
    EXPECT_THROW(AudioMixer::FromJson({{"exposed", {1, 2}}}), FieldError);
}

}  // namespace
}  // namespace arena::test
