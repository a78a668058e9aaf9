// The level at every load of the grid (wave enemies 40, 100, 200 against live player
// projectiles 300, 1,000, 3,000), the game's frame beside its replay twin, so that the cost's
// growth with load shows and not just one point. The benchmark program prints the grid as a
// table after its usual output (LoadGrid.h).

#include "bench/support/FrameStats.h"
#include "bench/support/LoadGrid.h"
#include "bench/support/PeakLevel.h"
#include "bench/support/ReplayBench.h"

namespace arena::bench {
namespace {

using namespace level_peak;

void Loads(benchmark::internal::Benchmark* b) {
    for (int enemies : LoadGrid::kEnemies)
        for (int projectiles : LoadGrid::kProjectiles) b->Args({enemies, projectiles});
    b->ArgNames({"enemies", "projectiles"})->Unit(benchmark::kMillisecond);
}

void BM_LevelLoadGrid(benchmark::State& state) {
    PeakLevel level(int(state.range(0)), int(state.range(1)));
    if (!WarmedUp(level, state)) return;
    FrameStats stats = TimeFrames(state, level);
    LoadGrid::Set(int(state.range(0)), int(state.range(1)), false, stats.mean(), stats.p99());
}
BENCHMARK(BM_LevelLoadGrid)->Apply(Loads)->Iterations(600);

void BM_LevelLoadGrid_RawReplay(benchmark::State& state) {
    PeakLevel level(int(state.range(0)), int(state.range(1)));
    if (!WarmedUp(level, state)) return;
    FrameStats stats = TimeReplay(state, *ReplayOf(level));
    LoadGrid::Set(int(state.range(0)), int(state.range(1)), true, stats.mean(), stats.p99());
}
BENCHMARK(BM_LevelLoadGrid_RawReplay)->Apply(Loads)->Iterations(1200);

}  // namespace
}  // namespace arena::bench
