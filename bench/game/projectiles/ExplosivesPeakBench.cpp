// The level at its peak (40 wave enemies and a boss, 300 live player bullets, the player
// dashing) with the explosive kinds at work among the enemies (ExplosiveMix.h): 10 blasts and 3
// black holes live at once, then 30 and 10, then 100 and 30, to show how the frame grows with
// them. The game's frame beside its replay twin, Bullet used directly for the same bodies and
// the same questions (the blasts' volumes meeting the figures, the black holes' reach asked
// every physics step). Frames at 300 Hz, physics at 50 Hz.

#include "bench/support/FrameStats.h"
#include "bench/support/PeakLevel.h"
#include "bench/support/ReplayBench.h"
#include "engine/physics/PhysicsWorld.h"

namespace arena::bench {
namespace {

using namespace level_peak;

void Loads(benchmark::internal::Benchmark* b) {
    for (auto [blasts, holes] : {std::pair{10, 3}, {30, 10}, {100, 30}}) b->Args({blasts, holes});
    b->ArgNames({"blasts", "holes"})->Unit(benchmark::kMillisecond)->Iterations(3000);
}

bool Explosive(PeakLevel& level, benchmark::State& state) {
    level.KeepDashing(true);
    level.KeepExplosives(int(state.range(0)), int(state.range(1)));
    return WarmedUp(level, state);
}

void BM_ExplosivesPeakFrame(benchmark::State& state) {
    PeakLevel level;
    if (!Explosive(level, state)) return;
    auto* physics = level.world().FindSystem<PhysicsWorld>();
    const PhysicsWorld::QueryCounts before = physics->queryCounts();
    TimeFrames(state, level);
    const double frames = double(state.iterations());
    const PhysicsWorld::QueryCounts& after = physics->queryCounts();
    state.counters["overlaps_per_frame"] = double(after.overlaps - before.overlaps) / frames;
    state.counters["sweeps_per_frame"] = double(after.sweeps - before.sweeps) / frames;
    state.counters["live_blasts"] = level.explosives()->blasts();
    state.counters["live_holes"] = level.explosives()->holes();
}
BENCHMARK(BM_ExplosivesPeakFrame)->Apply(Loads);

void BM_ExplosivesPeakFrame_RawReplay(benchmark::State& state) {
    PeakLevel level;
    if (Explosive(level, state)) TimeReplay(state, *ReplayOf(level));
}
BENCHMARK(BM_ExplosivesPeakFrame_RawReplay)->Apply(Loads);

}  // namespace
}  // namespace arena::bench
