// The level at peak load with 60 wave enemies on their navigation agents (DetourCrowd), standing
// as carving obstacles while they shoot, and 300 player projectiles, through the whole game;
// beside it the replay twin of the same frames, physics and navigation (LevelTwin.h). Both
// report the navigation's share of the frame apart: the game as "nav_ms" (its whole navigation
// step), the twin as "crowd_ms" (the recorded requests).

#include "bench/support/LevelTwin.h"
#include "engine/nav/NavMeshAgent.h"

namespace arena::bench {
namespace {

using namespace level_peak;

constexpr int kAgentEnemies = 60;

void BM_LevelAgentsPeakFrame(benchmark::State& state) {
    PeakLevel level(kAgentEnemies, kProjectiles);
    if (!WarmedUp(level, state)) return;
    int walking = 0;
    level.world().ForEachObject([&](GameObject& g) {
        if (auto* a = g.GetComponent<NavMeshAgent>()) walking += a->isOnNavMesh();
    });
    const Navigation& nav = Navigation::Of(level.world());
    const double before = nav.seconds();
    TimeFrames(state, level);
    state.counters["nav_ms"] = (nav.seconds() - before) * 1000 / double(state.iterations());
    state.counters["agents_walking"] = walking;
}
BENCHMARK(BM_LevelAgentsPeakFrame)->Unit(benchmark::kMillisecond)->Iterations(3000);

void BM_LevelAgentsPeakFrame_RawReplay(benchmark::State& state) {
    PeakLevel level(kAgentEnemies, kProjectiles);
    if (auto recorded = RecordLevel(level, state)) TimeLevelTwin(state, level.world(), *recorded);
}
BENCHMARK(BM_LevelAgentsPeakFrame_RawReplay)->Unit(benchmark::kMillisecond)->Iterations(3000);

}  // namespace
}  // namespace arena::bench
