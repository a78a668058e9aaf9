// The raw twin of the level at peak load (LevelTwin.h): the game's own physics, recorded over 30
// frames of its steady state and replayed against Bullet used directly (the same bodies moving
// as in the game, the same questions answered through per-layer lists and the exact primitive
// tests, a Bullet step where the game stepped), and the same frames' navigation, every request
// the game made of Detour since its first enemies, made again on DetourCrowd and DetourTileCache
// directly, with the crowd's share apart ("crowd_ms").

#include "bench/support/LevelTwin.h"

namespace arena::bench {
namespace {

using namespace level_peak;

void BM_LevelPeakFrame_RawReplay(benchmark::State& state) {
    PeakLevel level;
    level.KeepDashing(true);
    if (auto recorded = RecordLevel(level, state)) TimeLevelTwin(state, level.world(), *recorded);
}
BENCHMARK(BM_LevelPeakFrame_RawReplay)->Unit(benchmark::kMillisecond)->Iterations(3000);

}  // namespace
}  // namespace arena::bench
