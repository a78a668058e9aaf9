// The replay viewer's controls, headless: the speeds, the pause, and seeking back, which
// starts the run over and must land on the very world that playing up to there gives.

#include "app/ReplayRun.h"
#include "app/autoplay/AutoplayRun.h"
#include "app/replay/ReplayTransport.h"
#include "engine/core/StateHash.h"
#include "engine/core/World.h"
#include "engine/input/InputPlayback.h"

#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <sstream>

namespace arena::test {
namespace {

/// Eight seconds of the seeded autoplay, as its replay file reads.
Replay RecordedAutoplay() {
    app::AutoplayOptions o;
    o.seed = 5;
    o.seconds = 8;
    std::ostringstream lines;
    std::string file;
    EXPECT_EQ(app::RunAutoplayLines(o, lines, nullptr, &file), 0);
    return Replay::Read(file);
}

TEST(ReplayTransport, PlaysAtItsSpeedAndStandsStillWhilePaused) {
    ScopedDataFolder data;
    const Replay replay = RecordedAutoplay();
    app::ReplaySimulation sim(replay, app::StartOf(replay));
    app::ReplayTransport transport(sim);
    EXPECT_NEAR(transport.duration(), 8, 1e-6);
    const std::pair<double, double> speeds[] = {{2, 1.0}, {0.5, 1.0}, {4, 0.5}, {3, 0.25}};
    double expected = 0;
    for (const auto& [speed, seconds] : speeds) {
        transport.SetSpeed(speed);
        expected += seconds * transport.speed();  // 3 is no speed of the viewer: 4 stays
        transport.Advance(seconds);
        EXPECT_NEAR(transport.position(), expected, 1.0 / 300) << "at " << speed;
    }
    transport.SetPaused(true);
    transport.Advance(1);
    EXPECT_NEAR(transport.position(), expected, 1.0 / 300) << "paused";
    transport.SetPaused(false);
    transport.SetSpeed(4);
    for (int i = 0; i < 10; ++i) transport.Advance(1);
    EXPECT_TRUE(transport.atEnd());
    EXPECT_NEAR(transport.position(), 8, 1e-6) << "the end is the end of the run";
}

TEST(ReplayTransport, SeekingBackLandsOnTheWorldThatPlayingThereGives) {
    ScopedDataFolder data;
    const Replay replay = RecordedAutoplay();
    std::uint64_t there = 0;
    {
        app::ReplaySimulation straight(replay, app::StartOf(replay));
        while (straight.frame() < 900) straight.Step();  // three seconds in
        there = StateHash::Of(straight.world());
    }
    app::ReplaySimulation sim(replay, app::StartOf(replay));
    app::ReplayTransport transport(sim);
    transport.SetSpeed(4);
    transport.Advance(1.5);  // six seconds in
    transport.SeekTo(3);
    ASSERT_TRUE(transport.seeking());
    transport.Advance(0);  // one share of the frames: part of the way
    EXPECT_GT(transport.seekProgress(), 0);
    EXPECT_LT(transport.seekProgress(), 1);
    transport.FinishSeek();
    EXPECT_FALSE(transport.seeking());
    EXPECT_EQ(sim.frame(), 900u);
    EXPECT_EQ(StateHash::Of(sim.world()), there);
    EXPECT_FALSE(sim.playback().divergence());
}

}  // namespace
}  // namespace arena::test
