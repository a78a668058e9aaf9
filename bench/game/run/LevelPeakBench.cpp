// The level at peak load through the whole game (see PeakLevel.h), with heart health on every
// enemy (fade-ins and dissolves) and the player dashing with its afterimage trail, frames at 300 Hz
// and physics at 50 Hz; only World::Frame is timed, not the driver that keeps the load steady.
//
// The Bullet queries the frames made are reported per frame (rays, overlaps, sweeps).

#include "bench/support/FrameStats.h"
#include "bench/support/PeakLevel.h"
#include "engine/physics/PhysicsWorld.h"

namespace arena::bench {
namespace {

using namespace level_peak;

void BM_LevelPeakFrame(benchmark::State& state) {
    PeakLevel level;
    level.KeepDashing(true);
    if (!WarmedUp(level, state)) return;
    auto* physics = level.world().FindSystem<PhysicsWorld>();
    const PhysicsWorld::QueryCounts before = physics->queryCounts();
    TimeFrames(state, level);
    const double frames = double(state.iterations());
    const PhysicsWorld::QueryCounts& after = physics->queryCounts();
    state.counters["rays_per_frame"] = double(after.rays - before.rays) / frames;
    state.counters["overlaps_per_frame"] = double(after.overlaps - before.overlaps) / frames;
    state.counters["sweeps_per_frame"] = double(after.sweeps - before.sweeps) / frames;
    int objects = 0, colliders = 0;
    level.world().ForEachObject([&](GameObject& g) { objects += g.activeInHierarchy(); });
    colliders = int(physics->colliders().size());
    state.counters["objects"] = objects;
    state.counters["colliders"] = colliders;
}
BENCHMARK(BM_LevelPeakFrame)->Unit(benchmark::kMillisecond)->Iterations(3000);

}  // namespace
}  // namespace arena::bench
