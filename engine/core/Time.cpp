/*
 * Reads and writes the current world's TimeState directly and keeps nothing itself, so a world
 * must be running when any of these is called.
 */
#include "engine/core/Time.h"

#include "engine/core/World.h"

#include <algorithm>

namespace arena {
namespace {
TimeState& State() {
    return World::Current().time();
}
}  // namespace

float Time::GameTime() {
    // Float loses fine steps in long runs: from 131072 seconds on, neighbouring values lie 1/64
    // second apart, which GameTimeExact avoids.
    return float(State().gameTime);
}
double Time::GameTimeExact() {
    return State().gameTime;
}
float Time::DeltaTime() {
    return State().deltaTime;
}
float Time::UnscaledDeltaTime() {
    return State().unscaledDeltaTime;
}
float Time::RealTime() {
    return float(State().realTime);
}
double Time::RealTimeExact() {
    return State().realTime;
}
float Time::TimeScale() {
    return State().timeScale;
}
void Time::SetTimeScale(float scale) {
    // With 0.0f as the first argument, std::max also turns NaN into 0.
    State().timeScale = std::max(0.0f, scale);
}
float Time::FixedDeltaTime() {
    return State().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float seconds) {
    State().fixedDeltaTime = std::max(1e-4f, seconds);
}
std::uint64_t Time::FrameCount() {
    return State().frameCount;
}
int Time::TargetFrameRate() {
    return State().targetFrameRate;
}
void Time::SetTargetFrameRate(int fps) {
    State().targetFrameRate = fps;
}
bool Time::InFixedStep() {
    return State().inFixedStep;
}

}  // namespace arena
