#pragma once
// The crowd scene shared by the navigation benchmark and its raw-Detour twin: a 40 × 40 floor
// with six walls, agents (60 unless the benchmark asks for another count, up to 200) chasing one
// target that circles the middle, a frame every 1/300 s.

#include "engine/core/Math.h"

#include <DetourCrowd.h>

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

/// What a NavMeshAgent of radius 0.5 and height 2 hands DetourCrowd, for the raw twins.
inline dtCrowdAgentParams RawAgentParams(float acceleration, float speed) {
    dtCrowdAgentParams p{};
    p.radius = 0.5f;
    p.height = 2;
    p.maxAcceleration = acceleration;
    p.maxSpeed = speed;
    p.collisionQueryRange = 6;
    p.pathOptimizationRange = 15;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                    DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    p.separationWeight = 2;
    return p;
}

}  // namespace arena::bench::crowd
