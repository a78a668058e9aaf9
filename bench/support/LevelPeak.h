#pragma once
// The peak load of a level, shared by the game benchmark and its raw-Bullet twin.

namespace arena::bench::level_peak {

inline constexpr int kEnemies = 40, kProjectiles = 300;
/// Frames played before measuring: enough for the enemies to close in and the query mix to settle.
inline constexpr int kWarmUpFrames = 900;
/// Frames a replay twin records, from the steady state on.
inline constexpr int kRecordedFrames = 30;
inline constexpr double kFrame = 1.0 / 300.0;
/// Enemies arrive on a ring around the player (who starts at the middle), world units.
inline constexpr float kRingInner = 10, kRingOuter = 22;
/// Projectiles start anywhere in this half width and live this long, seconds.
inline constexpr float kField = 22, kShotLife = 1.5f;

}  // namespace arena::bench::level_peak
