// The level at its peak with the weapon family's shots: 40 wave enemies and a boss, and 1,000
// live player projectiles of mixed kinds (fans of piercing blades, tracer bursts, piercing rail
// slugs and arrows, homing missiles flown by their bodies, pellet pairs; WeaponMix.h), the
// game's frame beside its replay twin; and how the frame grows with the projectiles (300, 500,
// 1,000, 2,000). Frames at 300 Hz, physics at 50 Hz.

#include "bench/support/FrameStats.h"
#include "bench/support/PeakLevel.h"
#include "bench/support/ReplayBench.h"

namespace arena::bench {
namespace {

using namespace level_peak;

void Loads(benchmark::internal::Benchmark* b) {
    for (int projectiles : {300, 500, 1000, 2000}) b->Arg(projectiles);
    b->ArgName("projectiles")->Unit(benchmark::kMillisecond);
}

void BM_WeaponFamilyPeakFrame(benchmark::State& state) {
    PeakLevel level(kEnemies, int(state.range(0)), PeakLevel::Shots::WeaponFamily);
    if (WarmedUp(level, state)) TimeFrames(state, level);
}
BENCHMARK(BM_WeaponFamilyPeakFrame)->Apply(Loads)->Iterations(3000);

void BM_WeaponFamilyPeakFrame_RawReplay(benchmark::State& state) {
    PeakLevel level(kEnemies, int(state.range(0)), PeakLevel::Shots::WeaponFamily);
    if (WarmedUp(level, state)) TimeReplay(state, *ReplayOf(level));
}
BENCHMARK(BM_WeaponFamilyPeakFrame_RawReplay)->Apply(Loads)->Iterations(3000);

}  // namespace
}  // namespace arena::bench
