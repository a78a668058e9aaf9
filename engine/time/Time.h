#pragma once
// Time: game time (scaled), frame time, real time, the time scale, the fixed physics step, the
// frame count and the requested frame rate. The app feeds the world a real clock; tests step it
// by hand with World::Frame(dt), which is the manual clock.

#include <cstdint>

namespace arena {

/// The clock state of one world. Game time is kept in double so that long runs stay exact.
struct TimeState {
    double gameTime = 0;
    double realTime = 0;
    double fixedTime = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    /// The longest game step one frame may take, so that a stall does not pile up physics steps.
    float maximumDeltaTime = 1.0f / 3.0f;
    std::uint64_t frameCount = 0;
    int targetFrameRate = -1;
    bool inFixedStep = false;
};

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

/// A source of real seconds for the app's frame loop.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double Now() = 0;
};

/// The monotonic system clock.
class SteadyClock final : public Clock {
public:
    double Now() override;
};

/// A clock that moves only when told to.
class ManualClock final : public Clock {
public:
    double Now() override { return now_; }
    void Advance(double seconds) { now_ += seconds; }

private:
    double now_ = 0;
};

}  // namespace arena
