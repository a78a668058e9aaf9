#pragma once
// Time: the current world's clock. Game time (scaled), frame time, real time, the time scale,
// the fixed physics step, the frame count and the requested frame rate, read from the
// TimeState of World::Current(). The app feeds the world a real clock; tests step it by hand
// with World::Frame(dt), which is the manual clock.

#include <cstdint>

namespace arena {

class Time {
public:
    /// Game time in seconds since the world started: scaled, stands still at time scale 0.
    static float GameTime();
    static double GameTimeExact();
    /// Game seconds of this frame (the fixed step inside physics-step hooks).
    static float DeltaTime();
    static float UnscaledDeltaTime();
    /// Real seconds since the world started, whatever the time scale.
    static float RealTime();
    static double RealTimeExact();
    static float TimeScale();
    /// Negative values are taken as 0.
    static void SetTimeScale(float scale);
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static std::uint64_t FrameCount();
    static int TargetFrameRate();
    /// The frame rate the app should aim for; -1 leaves it to the display.
    static void SetTargetFrameRate(int fps);
    static bool InFixedStep();
};

}  // namespace arena
