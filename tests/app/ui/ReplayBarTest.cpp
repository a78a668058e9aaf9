// The replay viewer's bar: what a click at each part of it means, at two window sizes.

#include "app/ui/ReplayBar.h"

#include <gtest/gtest.h>

namespace arena::app {
namespace {

using Region = ReplayBar::Hit::Region;

Vector2 Centre(const ReplayBar::Box& b) {
    return {(b.min.x + b.max.x) / 2, (b.min.y + b.max.y) / 2};
}

TEST(ReplayBar, EachRegionTakesItsClicks) {
    // The 600 passed throughout is the length of the run in seconds, which turns a place on the
    // track into a time.
    for (const auto& [w, h] : {std::pair{1280, 720}, std::pair{2340, 1080}}) {
        ReplayBar bar;
        bar.Layout(w, h);
        EXPECT_EQ(bar.HitAt(Centre(bar.playPause()), 600).region, Region::PlayPause);
        for (int i = 0; i < 4; ++i) {
            const ReplayBar::Hit hit = bar.HitAt(Centre(bar.speedBox(i)), 600);
            EXPECT_EQ(hit.region, Region::Speed);
            EXPECT_EQ(hit.speed, (std::array{0.5, 1.0, 2.0, 4.0}[std::size_t(i)]));
        }
        const ReplayBar::Box& t = bar.track();
        const float y = Centre(t).y;
        EXPECT_NEAR(bar.HitAt({t.min.x, y}, 600).seconds, 0, 1e-9);
        // Halfway along the track is half of 600 s; the tolerance is wider here because the
        // midpoint is computed in floats.
        EXPECT_NEAR(bar.HitAt({(t.min.x + t.max.x) / 2, y}, 600).seconds, 300, 1e-3);
        EXPECT_NEAR(bar.HitAt({t.max.x, y - 20}, 600).seconds, 600, 1e-3) << "above the thin track too";
        // SecondsAt takes only the horizontal place and clamps it, so a drag may leave the track
        // without losing its time.
        EXPECT_NEAR(bar.SecondsAt(t.max.x + 500, 600), 600, 1e-9) << "a drag past the end holds there";
        EXPECT_EQ(bar.HitAt({float(w) / 2, float(h) / 2}, 600).region, Region::None) << "the run itself";
        // Y grows downwards, so at a height of 720 the track must start below 612.
        EXPECT_GT(t.min.y, float(h) * 0.85f) << "the bar keeps to the bottom";
    }
}

TEST(ReplayBar, TimesAndSpeedsReadAsThePlayerReadsThem) {
    EXPECT_EQ(ReplayBar::Clock(0), "00:00");
    // Seconds are cut, not rounded: 594.68 is 9 minutes and 54.68 seconds. Minutes run on past 59
    // with no hours field, so 3725.2 reads 62:05.
    EXPECT_EQ(ReplayBar::Clock(594.68), "09:54");
    EXPECT_EQ(ReplayBar::Clock(3725.2), "62:05");
    EXPECT_EQ(ReplayBar::SpeedLabel(0.5), "0.5×");
    EXPECT_EQ(ReplayBar::SpeedLabel(4), "4×");
}

}  // namespace
}  // namespace arena::app
