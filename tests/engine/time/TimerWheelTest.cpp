// The timing wheel behind game- and real-time waits: waits longer than the wheel's span must
// come due at their own time, not a turn early, however the frames fall.

#include "engine/time/TimerWheel.h"

#include <gtest/gtest.h>

namespace arena::test {
namespace {

struct LongWaitCase {
    const char* name;
    double start;       ///< when the wait begins
    double wait;        ///< its length, past the wheel's eight-second span
    double frame;       ///< the frame length the clock advances by
    bool idle = false;  ///< nobody asks the wheel before the wait begins (no waits pending)
};

class TimerWheelLongWaits : public ::testing::TestWithParam<LongWaitCase> {};

TEST_P(TimerWheelLongWaits, ComeDueAtTheirOwnTime) {
    const LongWaitCase& c = GetParam();
    TimerWheel<int> wheel;
    std::vector<int> due;
    double now = 0;
    for (; now < c.start; now += c.frame)
        if (!c.idle) wheel.TakeDue(now, 1e-9, due);
    wheel.Add(now + c.wait, 7);
    const double wake = now + c.wait;
    for (; due.empty() && now < wake + c.frame + 1; now += c.frame) wheel.TakeDue(now, 1e-9, due);
    ASSERT_EQ(due.size(), 1u);
    EXPECT_GE(now - c.frame, wake - 1e-6);
    EXPECT_LT(now - c.frame, wake + c.frame + 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    TimerWheel, TimerWheelLongWaits,
    ::testing::Values(LongWaitCase{"ThirtySecondsFromRest", 0, 30, 1.0 / 300},
                      LongWaitCase{"ThirtySecondsAfterTwenty", 20, 30, 1.0 / 300},
                      LongWaitCase{"NineSecondsInLongFrames", 3, 9, 0.25},
                      LongWaitCase{"ALongWaitInOneHugeFrame", 0, 20, 30},
                      LongWaitCase{"AfterAnHourWithNoWaits", 3600, 12, 1.0 / 60, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace arena::test
