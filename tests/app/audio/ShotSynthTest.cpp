// Every weapon's own shot sound: made the same every time from its clip's numbers, bounded, free
// of clicks, different for every weapon, and a clip that asks for what the synthesiser does not
// know is reported with its key.

#include "app/audio/ShotSynth.h"
#include "app/audio/Synthesizer.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/AssetLibrary.h"
#include "engine/content/AssetPaths.h"
#include "support/WorldTestContext.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

namespace arena::app {
namespace {

using Json = nlohmann::json;
constexpr int kRate = Synthesizer::kRate;

float Peak(const std::vector<float>& s) {
    float p = 0;
    for (float v : s) p = std::max(p, std::abs(v));
    return p;
}

/// Loudness in 16 bands from 60 Hz to 12 kHz and in 20 slices of the sound's length, each
/// normalised: what an ear tells two shots apart by (pitch colour and how they fade).
std::vector<float> Fingerprint(const std::vector<float>& s) {
    std::vector<float> print;
    const std::size_t n = std::min<std::size_t>(s.size(), 8192);
    for (int b = 0; b < 16; ++b) {
        const float f = 60 * std::pow(200.0f, float(b) / 15);
        double re = 0, im = 0;
        for (std::size_t i = 0; i < n; ++i) {
            re += s[i] * std::cos(6.2831853 * f * double(i) / kRate);
            im += s[i] * std::sin(6.2831853 * f * double(i) / kRate);
        }
        print.push_back(float(std::sqrt(re * re + im * im)));
    }
    for (int k = 0; k < 20; ++k) {
        double sum = 0;
        const std::size_t from = s.size() * std::size_t(k) / 20,
                          to = s.size() * std::size_t(k + 1) / 20;
        for (std::size_t i = from; i < to; ++i) sum += s[i] * s[i];
        print.push_back(float(std::sqrt(sum / double(std::max<std::size_t>(to - from, 1)))));
    }
    for (auto part : {std::pair{0, 16}, std::pair{16, 36}}) {
        double norm = 0;
        for (int i = part.first; i < part.second; ++i) norm += print[i] * print[i];
        for (int i = part.first; i < part.second; ++i) print[i] /= float(std::sqrt(norm) + 1e-9);
    }
    return print;
}

float Likeness(const std::vector<float>& a, const std::vector<float>& b) {
    float dot = 0;
    for (std::size_t i = 0; i < a.size(); ++i) dot += a[i] * b[i];
    return dot / 2;  // both halves are unit vectors: 1 is the same sound
}

/// The shipped weapon clips, by name.
std::map<std::string, std::shared_ptr<AudioClip>> WeaponClips() {
    std::map<std::string, std::shared_ptr<AudioClip>> clips;
    for (auto& f : std::filesystem::directory_iterator(AssetPaths::Root() / "data/clips")) {
        auto clip = AssetLibrary<AudioClip>::Get().Require(f.path().stem().string());
        if (clip->generator == "weapon") clips.emplace(clip->name, clip);
    }
    return clips;
}

using WeaponSounds = test::WorldTestContext;

TEST_F(WeaponSounds, EveryWeaponClipUsesOnlyWhatTheSynthesiserKnows) {
    const auto clips = WeaponClips();
    EXPECT_GE(clips.size(), 2u);
    for (const auto& [name, clip] : clips)
        EXPECT_EQ(ShotSynth::Problems(clip->params), std::vector<std::string>{}) << name;
}

TEST_F(WeaponSounds, EveryWeaponSoundsUnlikeEveryOther) {
    std::vector<std::pair<std::string, std::vector<float>>> prints;
    for (const auto& [name, clip] : WeaponClips()) {
        const auto samples = Synthesizer::Render(*clip);
        SCOPED_TRACE(name);
        EXPECT_LE(Peak(samples), 0.86f) << "peaks stay below full scale";
        EXPECT_GT(Peak(samples), 0.5f);
        EXPECT_LT(std::abs(samples.front()), 0.01f) << "starts without a click";
        EXPECT_LT(std::abs(samples.back()), 0.01f) << "ends without a click";
        prints.emplace_back(name, Fingerprint(samples));
    }
    for (std::size_t i = 0; i < prints.size(); ++i)
        for (std::size_t j = i + 1; j < prints.size(); ++j)
            EXPECT_LT(Likeness(prints[i].second, prints[j].second), 0.97f)
                << prints[i].first << " sounds like " << prints[j].first;
}

TEST(ShotSynth, TheSameNumbersGiveTheSameSoundAndAnotherSeedAnother) {
    const Json p = {{"seed", 4}, {"crack", 0.6}, {"body", 300}, {"wave", "square"}};
    Json other = p;
    other["seed"] = 5;
    EXPECT_EQ(ShotSynth::Render(p, 0.2f, kRate), ShotSynth::Render(p, 0.2f, kRate));
    EXPECT_NE(ShotSynth::Render(p, 0.2f, kRate), ShotSynth::Render(other, 0.2f, kRate));
}

TEST(ShotSynth, RepeatsAreHeardAsSeparateHits) {
    const Json once = {{"crack", 1}, {"bodyLevel", 0}, {"crackDecay", 200}};
    Json thrice = once;
    thrice["repeat"] = 3;
    thrice["repeatGap"] = 0.1;
    // Loudness 0.1 s and 0.2 s in: silence after one hit, a new hit after a repeat.
    auto at = [](const std::vector<float>& s, float t) {
        float e = 0;
        for (int i = 0; i < 200; ++i)
            e = std::max(e, std::abs(s[std::size_t(t * kRate) + std::size_t(i)]));
        return e;
    };
    const auto a = ShotSynth::Render(once, 0.3f, kRate), b = ShotSynth::Render(thrice, 0.3f, kRate);
    EXPECT_LT(at(a, 0.2f), 0.01f);
    EXPECT_GT(at(b, 0.2f), 0.1f);
}

struct ProblemCase {
    const char* json;
    const char* mentions;
};

TEST(ShotSynth, ParametersItCannotUseAreNamed) {
    const ProblemCase cases[] = {
        {R"({"bang": 1})", "unknown parameter \"bang\""},
        {R"({"crack": "loud"})", "\"crack\" must be a number"},
        {R"({"crack": 2})", "\"crack\" must lie in"},
        {R"({"repeat": 0})", "\"repeat\" must lie in"},
        {R"({"wave": "noise"})", "\"wave\" must be one of"},
        {R"([1, 2])", "must be an object"},
    };
    for (const ProblemCase& c : cases) {
        const auto problems = ShotSynth::Problems(Json::parse(c.json));
        ASSERT_EQ(problems.size(), 1u) << c.json;
        EXPECT_NE(problems[0].find(c.mentions), std::string::npos) << problems[0];
    }
    EXPECT_TRUE(ShotSynth::Problems(Json::object()).empty());
}

TEST(ShotSynth, OutOfRangeNumbersAreClampedNotFollowed) {
    // A data slip must not make a thousand repeats or a sound that never decays.
    const auto s = ShotSynth::Render({{"repeat", 1000}, {"bodyDecay", -5}}, 0.2f, kRate);
    EXPECT_EQ(s.size(), std::size_t(0.2f * kRate));
    EXPECT_TRUE(std::all_of(s.begin(), s.end(), [](float v) { return std::isfinite(v); }));
}

}  // namespace
}  // namespace arena::app
