/*
 * Drives the mixer as an engine and a sound device would: SetVoices hands over the voices that
 * should be playing, then Mix pulls interleaved stereo frames. Clips of one constant level turn
 * the expected output into plain arithmetic. The mixer bends the sum through tanh, so many checks
 * undo that with atanh to get the level before limiting. Play heads and the music's gain carry
 * over from one pull to the next, so the order and length of the pulls matter.
 */
#include "app/audio/VoiceMixer.h"

#include "app/audio/Synthesizer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace arena::app {
namespace {

/// A mixer at the synthesiser's own rate, so one clip sample is one device frame.
class Mixing : public ::testing::Test {
protected:
    VoiceMixer mixer{Synthesizer::kRate};

    static std::shared_ptr<AudioClip> Constant(float value, int frames) {
        auto c = std::make_shared<AudioClip>();
        c->frequency = Synthesizer::kRate;
        c->samples.assign(std::size_t(frames), value);
        return c;
    }
    // The source is the same for each voice made here, so tests that play several at once give
    // them different ids.
    static AudioVoice Voice(std::shared_ptr<AudioClip> clip, float gain, double position = 0) {
        AudioVoice v;
        v.clip = std::move(clip);
        v.gain = gain;
        v.position = position;
        v.source = ObjectId{1, 1};
        return v;
    }
    // Returns two floats a frame, left then right, and moves the play heads on by that many
    // frames.
    std::vector<float> Pull(int frames) {
        std::vector<float> out(std::size_t(frames) * 2);
        mixer.Mix(out.data(), frames);
        return out;
    }
};

TEST_F(Mixing, VoicesAreSummedWithTheirGainsOnBothChannels) {
    AudioVoice a = Voice(Constant(0.2f, 100), 0.5f), b = Voice(Constant(0.2f, 100), 1);
    b.id = 1;
    std::vector<AudioVoice> voices{a, b};
    mixer.SetVoices(voices);
    std::vector<float> out = Pull(4);
    // 0.2 * 0.5 + 0.2 * 1 = 0.3 before the limiter.
    EXPECT_NEAR(out[0], std::tanh(0.3f), 1e-5f);
    EXPECT_EQ(out[0], out[1]);
}

TEST_F(Mixing, AOneShotFallsSilentAtItsEndAndALoopWrapsAround) {
    auto clip = Constant(0.5f, 10);
    AudioVoice once = Voice(clip, 1);
    std::vector<AudioVoice> voices{once};
    mixer.SetVoices(voices);
    // The left sample of frame 15, five frames past the end of the ten-frame clip.
    EXPECT_EQ(Pull(20)[2 * 15], 0.0f);
    voices[0].loop = true;
    // A new id makes this a new voice, not the one that has just run out.
    voices[0].id = 7;
    mixer.SetVoices(voices);
    // Frame 25 lies in the third pass of the loop, where tanh(0.5) is about 0.46.
    EXPECT_GT(Pull(30)[2 * 25], 0.4f);
}

TEST_F(Mixing, ThePlayHeadRunsOnAcrossFramesUnlessItDriftedTooFar) {
    std::vector<float> ramp(Synthesizer::kRate);
    // Each sample holds its own time in seconds, so an output value tells where the head stood.
    for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = float(i) / float(ramp.size());
    auto clip = std::make_shared<AudioClip>();
    clip->samples = ramp;
    std::vector<AudioVoice> voices{Voice(clip, 1)};
    mixer.SetVoices(voices);
    Pull(441);
    voices[0].position = 0.012;  // the engine is 2 ms ahead: small, so the head stays
    mixer.SetVoices(voices);
    // The head went on from frame 441, which reads 0.01; following the engine's position would
    // read 0.012 and miss the tolerance.
    EXPECT_NEAR(std::atanh(Pull(1)[0]), 441.0f / float(ramp.size()), 1e-4f);
    voices[0].position = 0.5;  // a seek: far off, so the head jumps
    mixer.SetVoices(voices);
    EXPECT_NEAR(std::atanh(Pull(1)[0]), 0.5f, 1e-3f);
}

TEST_F(Mixing, VoicesThatStoppedAreDropped) {
    std::vector<AudioVoice> voices{Voice(Constant(0.5f, 100), 1)};
    mixer.SetVoices(voices);
    EXPECT_EQ(mixer.playingCount(), 1u);
    mixer.SetVoices({});
    EXPECT_EQ(mixer.playingCount(), 0u);
    EXPECT_EQ(Pull(1)[0], 0.0f);
}

TEST_F(Mixing, ManyLoudVoicesAreLimitedInsteadOfClipping) {
    std::vector<AudioVoice> voices;
    for (int i = 0; i < 20; ++i) {
        voices.push_back(Voice(Constant(0.9f, 100), 1));
        voices.back().id = std::uint64_t(i);
    }
    // The sum is 20 * 0.9 = 18, far over full scale.
    mixer.SetVoices(voices);
    float v = Pull(1)[0];
    EXPECT_LE(v, 1.0f);
    EXPECT_GT(v, 0.99f);
}

TEST_F(Mixing, AVoiceSitsInTheStereoFieldByItsPan) {
    struct Case {
        float pan, left, right;
    };
    // Panning fades the far side and leaves the near one at full level: at 0.5 the left drops to
    // about 0.283 while the right stays at 0.4.
    for (Case c : {Case{0, 0.4f, 0.4f}, Case{1, 0, 0.4f}, Case{-1, 0.4f, 0},
                   Case{0.5f, 0.4f * 0.7071f, 0.4f}}) {
        AudioVoice v = Voice(Constant(0.4f, 100), 1);
        v.pan = c.pan;
        std::vector<AudioVoice> voices{v};
        mixer.SetVoices(voices);
        std::vector<float> out = Pull(1);
        EXPECT_NEAR(std::atanh(out[0]), c.left, 1e-4f) << "pan " << c.pan;
        EXPECT_NEAR(std::atanh(out[1]), c.right, 1e-4f) << "pan " << c.pan;
    }
}

TEST_F(Mixing, HeavyFireDucksTheMusicALittleAndItComesBack) {
    const int second = Synthesizer::kRate;
    AudioVoice music = Voice(Constant(0.2f, second * 4), 1);
    music.bus = AudioBus::Music;
    music.loop = true;
    std::vector<AudioVoice> voices{music};
    mixer.SetVoices(voices);
    Pull(second / 10);
    EXPECT_FLOAT_EQ(mixer.musicGain(), 1) << "music alone is never ducked";
    // Six effects at 0.2 add up to 1.2, enough for the full duck.
    for (int i = 0; i < 6; ++i) {
        voices.push_back(Voice(Constant(0.2f, second), 1));
        voices.back().id = std::uint64_t(i + 1);
    }
    mixer.SetVoices(voices);
    Pull(second / 10);
    EXPECT_NEAR(mixer.musicGain(), 1 - VoiceMixer::kMaxDuck, 0.01f);
    std::vector<float> out = Pull(1);
    EXPECT_NEAR(std::atanh(out[0]), 1.2f + 0.2f * (1 - VoiceMixer::kMaxDuck), 0.01f);
    // Keeps just the music, which was put in first.
    voices.resize(1);
    mixer.SetVoices(voices);
    Pull(second * 2);
    EXPECT_GT(mixer.musicGain(), 0.99f);
}

TEST_F(Mixing, AFewShotsLeaveTheMusicAlone) {
    AudioVoice music = Voice(Constant(0.2f, 44100), 1);
    music.bus = AudioBus::Music;
    AudioVoice shot = Voice(Constant(0.15f, 44100), 1);
    shot.id = 1;
    std::vector<AudioVoice> voices{music, shot};
    mixer.SetVoices(voices);
    Pull(4410);
    // Compared with exactly 1: a lone shot at 0.15 must not start the duck at all.
    EXPECT_FLOAT_EQ(mixer.musicGain(), 1);
}

}  // namespace
}  // namespace arena::app
