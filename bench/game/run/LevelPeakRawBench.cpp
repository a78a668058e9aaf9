// The raw twin of the level at peak load: the game's own physics, recorded over 30 frames of
// its steady state and replayed against Bullet used directly (RawReplay: the same bodies moving
// as in the game, the same questions answered through per-layer lists and the exact primitive
// tests, a Bullet step where the game stepped).

#include "bench/support/PeakLevel.h"
#include "bench/support/ReplayBench.h"

namespace arena::bench {
namespace {

using namespace level_peak;

void BM_LevelPeakFrame_RawReplay(benchmark::State& state) {
    PeakLevel level;
    level.KeepDashing(true);
    if (WarmedUp(level, state)) TimeReplay(state, *ReplayOf(level));
}
BENCHMARK(BM_LevelPeakFrame_RawReplay)->Unit(benchmark::kMillisecond)->Iterations(3000);

}  // namespace
}  // namespace arena::bench
