// Music per scene, the main menu's fade-in, the music and effect switches and the one rule that
// joins them to the volume sliders.

#include "engine/audio/AudioEngine.h"
#include "engine/storage/Preferences.h"
#include "game/frontend/AudioManager.h"
#include "game/frontend/MusicSwitch.h"
#include "game/frontend/SoundSettings.h"
#include "support/ScratchFolder.h"
#include "support/WorldTestContext.h"

namespace arena::test {
namespace {

using game::SoundSettings;

// Fixture that builds the music object through Enter. Tests read the source's own volume through
// the returned manager, and the loudness after switch and slider through MusicGain.
class Music : public WorldTestContext {
protected:
    ScopedDataFolder data;  // preferences of its own
    std::shared_ptr<AudioClip> start = Clip("StartMusic"), level = Clip("GameMusic"),
                               menu = Clip("MainMusic");
    AudioMixer& mixer = AudioEngine::Get().mixer();

    // Runs from the member initialisers, ahead of any test body. The pointer that comes back from
    // the library is the one the tests compare by identity.
    static std::shared_ptr<AudioClip> Clip(const std::string& name) {
        auto c = std::make_shared<AudioClip>();
        c->length = 30;
        c->generator = "music";
        return AssetLibrary<AudioClip>::Get().Add(name, c);
    }
    /// A scene called `scene` holding the music object, created as a scene load creates it.
    game::AudioManager* Enter(const std::string& scene) {
        // The scene changes before the object is made, because the manager picks its clip by the
        // active scene's name.
        world->ReplaceActiveScene(scene);
        // Staging holds the components back until Awaken, so the bus and all three clips are set
        // before the manager chooses among them.
        GameObject* g = world->CreateStaged("Music");
        auto* source = g->AddComponent<AudioSource>();
        // With automatic playback off, a playing source can only be the manager's doing.
        source->playOnAwake = false;
        source->loop = true;
        source->outputAudioMixerGroup = AudioBus::Music;
        auto* manager = g->AddComponent<game::AudioManager>();
        manager->StartMusic = start;
        manager->GameMusic = level;
        manager->MainMusic = menu;
        world->Awaken(*g);
        return manager;
    }
    // Gain of the first voice on the music bus. No voice gives -1, so a missing voice cannot pass
    // for one muted to 0.
    float MusicGain() const {
        for (const AudioVoice& v : AudioEngine::Get().Voices())
            if (v.bus == AudioBus::Music) return v.gain;
        return -1;
    }
};

TEST_F(Music, EachSceneStartsItsOwnMusic) {
    struct Case {
        const char* scene;
        std::shared_ptr<AudioClip> clip;
    };
    // "MainScene" must stay silent although "New_MainScene" contains its name, so the whole name
    // has to match.
    for (const Case& c : {Case{"LevelScene_Phone", level}, Case{"StartScreen", start},
                          Case{"New_MainScene", menu}, Case{"MainScene", nullptr}}) {
        game::AudioManager* m = Enter(c.scene);
        // Each pass replaces the scene, so Instance must move on to the newest manager.
        EXPECT_EQ(game::AudioManager::Instance.Get(), m) << c.scene;
        EXPECT_EQ(m->Music->isPlaying(), c.clip != nullptr) << c.scene;
        if (c.clip) {
            EXPECT_EQ(m->Music->clip, c.clip) << c.scene;
        }
    }
}

TEST_F(Music, TheMenuFadesInByTenthsEveryFourTenthsOfASecondToHalfVolume) {
    game::AudioManager* m = Enter("New_MainScene");
    std::vector<float> heard;
    for (int i = 0; i < 8; ++i) {
        // Sampled before waiting, so entry i is the volume after i waits: 0 at once, 0.5 after
        // five. The last two entries show that it stops there.
        heard.push_back(m->Music->volume);
        RunFor(game::AudioManager::kFadeWait, 0.01);
    }
    const std::vector<float> expected{0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.5f, 0.5f};
    ASSERT_EQ(heard.size(), expected.size());
    for (std::size_t i = 0; i < heard.size(); ++i) EXPECT_NEAR(heard[i], expected[i], 1e-5f) << i;
}

TEST_F(Music, TheFadeStandsStillWhileTheGameIsStopped) {
    Time::SetTimeScale(0);
    game::AudioManager* m = Enter("New_MainScene");
    // Three seconds exceed the whole fade, which takes five waits of 0.4 s, or 2 s, at normal
    // speed.
    RunFor(3, 0.01);
    EXPECT_EQ(m->Music->volume, 0) << "the fade counts game time; a front-end scene restarts it";
}

struct RuleCase {
    const char* name;
    bool musicOff;
    int slider;
    float gain;
};

class VolumeRule : public Music, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(VolumeRule, ASwitchAtOffMutesAndTheSliderScalesOtherwise) {
    // A stored 1 means off. Both values are written before Enter, which applies them.
    Preferences::SetInt(SoundSettings::kMusicSwitch, GetParam().musicOff ? 1 : 0);
    Preferences::SetInt(SoundSettings::kMusicVolume, GetParam().slider);
    game::AudioManager* m = Enter("StartScreen");  // applies what is stored
    // At full source volume the gain shows the switch and the slider alone.
    m->Music->volume = 1;
    EXPECT_FLOAT_EQ(MusicGain(), GetParam().gain);
    // The new value always differs from the stored one. For OffLow the slider goes from 40 to 100
    // and the gain must stay 0.
    SoundSettings::SetMusicVolume(GetParam().slider == 100 ? 50 : 100);  // a slider moved now
    EXPECT_FLOAT_EQ(MusicGain(), GetParam().musicOff ? 0 : (GetParam().slider == 100 ? 0.5f : 1));
}

// OnSilent and OffFull both begin at gain 0, but moving the slider brings back only the first.
INSTANTIATE_TEST_SUITE_P(SoundSettings, VolumeRule,
                         ::testing::Values(RuleCase{"OnFull", false, 100, 1},
                                           RuleCase{"OnLow", false, 40, 0.4f},
                                           RuleCase{"OnSilent", false, 0, 0},
                                           RuleCase{"OffFull", true, 100, 0},
                                           RuleCase{"OffLow", true, 40, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

class Switches : public Music {
protected:
    game::MusicSwitch* panel = nullptr;
    // The "Open" objects begin active and the "Close" ones inactive. Step then starts the panel,
    // which must turn the pair round when the stored switch is off.
    void MakePanel() {
        GameObject* g = Make("Settings");
        panel = g->AddComponent<game::MusicSwitch>();
        for (auto [field, name] : {std::pair{&panel->BGMClose, "BGMClose"},
                                   {&panel->BGMOpen, "BGMOpen"},
                                   {&panel->EffectClose, "EffectClose"},
                                   {&panel->EffectOpen, "EffectOpen"}}) {
            *field = Make(name, &g->transform());
            (*field)->SetActive(std::string(name).ends_with("Open"));
        }
        Step();
    }
    float Parameter(const char* name) const {
        // Starts at 1, a level no test expects, so a failed read cannot look like 0.
        float db = 1;
        EXPECT_TRUE(AudioEngine::Get().mixer().GetFloat(name, db));
        return db;
    }
};

TEST_F(Switches, OnTheFirstStartMusicAndEffectsAreOn) {
    MakePanel();
    EXPECT_TRUE(panel->BGMOpen->activeSelf());
    EXPECT_FALSE(panel->BGMClose->activeSelf());
    EXPECT_EQ(Parameter("BGMSound"), 0);
    EXPECT_EQ(Parameter("EffectSound"), 0);
}

TEST_F(Switches, MusicTurnedOffStaysOffAfterARestart) {
    MakePanel();
    panel->CloseBGMVolume();
    EXPECT_EQ(Parameter("BGMSound"), -80);
    EXPECT_EQ(Preferences::GetInt("BGM"), 1);
    // The old world is destroyed before the new one is built; assigning directly would let both
    // exist for a moment.
    world.reset();  // the game is started again
    world = std::make_unique<World>();
    Preferences::Reload();
    Enter("StartScreen");
    EXPECT_EQ(Parameter("BGMSound"), -80) << "the scene's audio applies the switch at once";
    MakePanel();
    EXPECT_TRUE(panel->BGMClose->activeSelf());
    EXPECT_FALSE(panel->BGMOpen->activeSelf());
    panel->OpenBGMVolume();
    panel->CloseEffectSound();
    EXPECT_EQ(Parameter("BGMSound"), 0);
    EXPECT_EQ(Parameter("EffectSound"), -80);
    EXPECT_EQ(Preferences::GetInt("Effect"), 1);
}

TEST_F(Switches, ThePanelsSlidersShowAndSetTheStoredVolumes) {
    // Only the effect volume is stored, so the music slider below shows the default of 100.
    Preferences::SetInt(SoundSettings::kEffectVolume, 30);
    GameObject* g = Make("Sliders");
    auto* music = Make("Music", &g->transform())->AddComponent<Slider>();
    auto* effects = Make("Effects", &g->transform())->AddComponent<Slider>();
    for (Slider* s : {music, effects}) s->maxValue = 100;
    // This panel has sliders but none of the four switch objects, and must start without them.
    auto* p = g->AddComponent<game::MusicSwitch>();
    p->musicSlider = music;
    p->effectSlider = effects;
    Step();
    EXPECT_EQ(music->value(), 100);
    EXPECT_EQ(effects->value(), 30);
    // 24.6 is rounded to 25, not cut to 24, and the mixer receives 25 / 100 = 0.25.
    p->SetMusicVolume(24.6f);
    EXPECT_EQ(SoundSettings::MusicVolume(), 25);
    EXPECT_FLOAT_EQ(mixer.Trim(AudioBus::Music), 0.25f);
}

}  // namespace
}  // namespace arena::test
