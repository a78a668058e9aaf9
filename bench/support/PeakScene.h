#pragma once
// The peak scene of a level, shared by the engine benchmark and its raw-Bullet twin: 20 walls,
// 60 standing capsule characters that each make one sphere overlap and one ray cast per frame,
// 500 kinematic trigger projectiles flying back and forth, physics at 50 Hz, frames at 300 Hz.

#include "engine/core/Math.h"

#include <cmath>

namespace arena::bench::peak {

inline constexpr int kWalls = 20, kCharacters = 60, kProjectiles = 500;
inline constexpr double kFrame = 1.0 / 300.0;
inline constexpr float kStep = 0.02f;
inline constexpr float kArena = 20;  // half width
inline constexpr int kPlayerLayer = 8, kShotLayer = 9, kEnemyLayer = 10, kWallLayer = 12;
inline constexpr float kDetectRadius = 5, kSightRange = 10, kShotRadius = 0.2f;

inline Vector3 WallCentre(int i) {
    return {-kArena + 2 + (i % 5) * 9.0f, 1, -kArena + 4 + (i / 5) * 10.0f};
}
inline Vector3 WallSize(int i) {
    return i % 2 ? Vector3(4, 2, 0.5f) : Vector3(0.5f, 2, 4);
}
inline Vector3 CharacterFeet(int i) {
    return {-kArena + 1.5f + (i % 10) * 4.0f, 0, -kArena + 2.5f + (i / 10) * 6.5f};
}
inline Vector3 ShotStart(int i) {
    return {-kArena + float(i % 25) * 1.6f, 1, -kArena + float(i / 25) * 2.0f};
}
/// Each shot flies along x at its own speed and turns back at the arena's edges.
inline float ShotSpeed(int i) {
    return 8 + float(i % 7) * 2;
}
inline void AdvanceShot(Vector3& p, float& vx, float dt) {
    p.x += vx * dt;
    if (std::abs(p.x) > kArena) vx = -vx, p.x = std::copysign(kArena, p.x);
}

}  // namespace arena::bench::peak
