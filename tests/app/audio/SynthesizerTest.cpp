/*
 * Checks the clip synthesiser from two sides. The clips the game declares on disk are loaded by
 * name and rendered whole, while the other cases call the generator directly or render a clip
 * built in place. Both ways give a plain buffer of floats, so the checks come down to its size,
 * its peak and single samples. The first test needs the world fixture to load clips; the others
 * run without it.
 */
#include "app/audio/Synthesizer.h"

#include "engine/audio/AudioClip.h"
#include "engine/content/AssetLibrary.h"
#include "engine/content/AssetPaths.h"
#include "support/WorldTestContext.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace arena::app {
namespace {

float Peak(const std::vector<float>& s) {
    float p = 0;
    for (float v : s) p = std::max(p, std::abs(v));
    return p;
}

bool AllFinite(const std::vector<float>& s) {
    return std::all_of(s.begin(), s.end(), [](float v) { return std::isfinite(v); });
}

using GameClips = test::WorldTestContext;

// Every clip the game declares must be audible, bounded and as long as the data says.
TEST_F(GameClips, EachDeclaredClipSynthesisesAnAudibleBoundedSound) {
    int checked = 0;
    for (auto& file : std::filesystem::directory_iterator(AssetPaths::Root() / "data/clips")) {
        // The file's stem is the clip's name, so each entry in this folder must load as a clip.
        std::string name = file.path().stem().string();
        auto clip = AssetLibrary<AudioClip>::Get().Require(name);
        std::vector<float> s = Synthesizer::Render(*clip);
        SCOPED_TRACE(name);
        EXPECT_TRUE(AllFinite(s));
        EXPECT_GT(Peak(s), 0.05f);
        EXPECT_LE(Peak(s), 1.0f);
        float seconds = float(s.size()) / Synthesizer::kRate;
        // Music may miss its declared length by up to 2.5 s because it is rendered in whole bars;
        // other clips get 10 ms.
        EXPECT_NEAR(seconds, clip->length, clip->generator == "music" ? 2.5f : 0.01f);
        ++checked;
    }
    // An empty folder would otherwise pass without a single check.
    EXPECT_GT(checked, 0);
}

TEST(Synthesizer, TheSameClipGivesTheSameSamplesEveryTime) {
    for (const char* g : {"shot", "explosion", "laser"})
        EXPECT_EQ(Synthesizer::Generate(g, 0.3f, 1, ""), Synthesizer::Generate(g, 0.3f, 1, ""))
            << g;
}

TEST(Synthesizer, WeaponKindsSoundDifferent) {
    auto shot = Synthesizer::Generate("shot", 0.2f, 1, "");
    auto laser = Synthesizer::Generate("laser", 0.2f, 1, "");
    EXPECT_NE(shot, laser);
}

TEST(Synthesizer, ThemesLoopOnWholeBarsAndDiffer) {
    auto menu = Synthesizer::Generate("music", 8, 1, "menu");
    auto battle = Synthesizer::Generate("music", 8, 1, "battle");
    EXPECT_NE(menu.size(), battle.size()) << "tempos differ, so do the whole-bar lengths";
    // A seamless loop: the last sample runs into the first without a jump.
    EXPECT_LT(std::abs(battle.back() - battle.front()), 0.2f);
}

TEST(Synthesizer, AnUnknownGeneratorWarnsAndStillSounds) {
    test::LogCapture log;
    auto s = Synthesizer::Generate("kazoo", 0.2f, 1, "");
    EXPECT_TRUE(log.Contains("kazoo"));
    EXPECT_GT(Peak(s), 0.05f);
}

TEST(Synthesizer, AClipWithItsOwnStereoSamplesIsMixedDownToMono) {
    AudioClip clip;
    clip.channels = 2;
    // Interleaved left and right: frame (1, 0) averages to 0.5 and so does (0.5, 0.5), so four
    // samples become two.
    clip.samples = {1, 0, 0.5f, 0.5f};
    EXPECT_EQ(Synthesizer::Render(clip), (std::vector<float>{0.5f, 0.5f}));
}

TEST(Synthesizer, ANegativeLengthGivesNoSamplesRatherThanAHugeBuffer) {
    EXPECT_TRUE(Synthesizer::Generate("shot", -1, 1, "").empty());
}

}  // namespace
}  // namespace arena::app
