/*
 * Moves a clock by hand and checks the wait the pacer returns, so nothing really sleeps and the
 * test itself has to let the returned time pass.
 */
#include "app/window/FramePacer.h"

#include <gtest/gtest.h>

namespace arena::app {
namespace {

TEST(FramePacer, WaitsOutTheRestOfEachFramePeriod) {
    ManualClock clock;
    FramePacer pacer(clock);
    clock.Advance(0.004);
    EXPECT_NEAR(pacer.WaitBeforeNextFrame(100), 0.006, 1e-9);
    // The 6 ms wait and then 9 ms of work: 1 ms of the 10 ms period is left.
    clock.Advance(0.006 + 0.009);
    EXPECT_NEAR(pacer.WaitBeforeNextFrame(100), 0.001, 1e-9);
}

TEST(FramePacer, AFreeRateNeverWaits) {
    ManualClock clock;
    FramePacer pacer(clock);
    for (int fps : {-1, 0}) EXPECT_EQ(pacer.WaitBeforeNextFrame(fps), 0);
}

TEST(FramePacer, ALongHitchIsNotMadeUpByRushingLaterFrames) {
    ManualClock clock;
    FramePacer pacer(clock);
    clock.Advance(1.0);
    EXPECT_EQ(pacer.WaitBeforeNextFrame(60), 0);
    // About 15.7 ms of the 16.7 ms period remain.
    clock.Advance(0.001);
    EXPECT_GT(pacer.WaitBeforeNextFrame(60), 0.01) << "after a hitch the pace resumes at once";
}

}  // namespace
}  // namespace arena::app
