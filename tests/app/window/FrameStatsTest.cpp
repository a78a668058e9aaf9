#include "app/window/FrameStats.h"

#include <gtest/gtest.h>

namespace arena::app {
namespace {

struct PaceCase {
    const char* what;
    /// Seconds between frame starts, and of work in each frame.
    double interval, work;
    double fps;
};

TEST(FrameStats, FramesPerSecondCountFrameStartsNotTheWorkOfAFrame) {
    // A cap of 30 with 20 ms of work: the player sees 30 frames a second, not 50.
    const PaceCase cases[] = {{"capped", 1.0 / 30, 0.02, 30},
                              {"flat out", 0.02, 0.02, 50},
                              {"vsync at 60", 1.0 / 60, 0.004, 60}};
    for (const PaceCase& c : cases) {
        FrameStats stats;
        for (int i = 0; i * c.interval < 1.01; ++i) stats.Add(100 + i * c.interval, 0.002, c.work);
        EXPECT_NEAR(stats.fps(), c.fps, 0.5) << c.what;
        EXPECT_NEAR(stats.workMs(), c.work * 1000, 1e-6) << c.what;
        EXPECT_NEAR(stats.simulationMs(), 2, 1e-6) << c.what;
    }
}

TEST(FrameStats, TheLineShowsTheLastWindowUntilTheNextIsComplete) {
    FrameStats stats;
    EXPECT_EQ(stats.fps(), 0) << "nothing to show before half a second has passed";
    for (int i = 0; i <= 15; ++i) stats.Add(i / 30.0, 0.001, 0.01);
    EXPECT_NEAR(stats.fps(), 30, 0.5);
    stats.Add(0.55, 0.001, 0.2);  // one slow frame inside the next window
    EXPECT_NEAR(stats.workMs(), 10, 1e-6) << "averages change only when a window completes";
    EXPECT_EQ(stats.Line(12), "30 fps  10.00 ms/frame  simulation 1.00 ms (10%)  draws 12");
}

}  // namespace
}  // namespace arena::app
