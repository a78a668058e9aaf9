#pragma once
// The crowd scene shared by the navigation benchmark and its raw-Detour twin: a 40 × 40 floor
// with six walls, agents (60 unless the benchmark asks for another count, up to 200) chasing one
// target that circles the middle, a frame every 1/300 s.

#include "engine/core/Math.h"

#include <cmath>

namespace arena::bench::crowd {

inline constexpr int kAgents = 60, kWalls = 6;
inline constexpr double kFrame = 1.0 / 300.0;

inline Vector3 WallCentre(int i) {
    return {-12 + (i % 3) * 12.0f, 1, i < 3 ? -6.0f : 6.0f};
}
inline Vector3 WallSize() {
    return {6, 2, 1};
}
/// Twenty to a row, 1.9 apart, rows 3.5 apart between the walls' lines.
inline Vector3 AgentStart(int i) {
    return {-18 + (i % 20) * 1.9f, 0, -17.5f + (i / 20) * 3.5f};
}
inline Vector3 Target(double t) {
    return {8 * float(std::cos(t)), 0, 8 * float(std::sin(t))};
}

}  // namespace arena::bench::crowd
