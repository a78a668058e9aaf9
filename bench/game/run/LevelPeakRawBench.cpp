// The raw twin of the level at peak load: the same Bullet bodies and the same mix of Bullet
// queries per frame, made directly against Bullet with no game or engine layer in between.
//
// Set-up runs the real level (PeakLevel) to its steady state, counts the queries its frames make
// (rays, sphere overlaps, convex sweeps), then copies every Bullet body the level holds (shapes
// shared, poses, layers, flags) into a Bullet world of its own. Each timed frame then moves the
// characters toward the player and the projectiles along their flight, and asks Bullet what the
// game asked: per character its share of capsule sweeps, ground rays and detection overlaps, per
// projectile one sphere sweep; a physics step every 1/50 s with the trigger bookkeeping.

#include "bench/support/FrameStats.h"
#include "bench/support/PeakLevel.h"
#include "bench/support/RawLevel.h"

namespace arena::bench {
namespace {

using namespace level_peak;
using namespace raw;

void BM_LevelPeakFrame_RawBullet(benchmark::State& state) {
    PeakLevel level;
    if (!level.ready()) {
        state.SkipWithError("the level has no wave, boss or bullet templates");
        return;
    }
    auto* physics = level.world().FindSystem<PhysicsWorld>();
    level.Play(kWarmUpFrames);
    const PhysicsWorld::QueryCounts before = physics->queryCounts();
    level.Play(kWarmUpFrames);
    const QueryMix mix = MixBetween(before, physics->queryCounts(), kWarmUpFrames);
    RawLevel twin(level.world(), mix);
    FrameStats stats;
    for (auto _ : state) {
        auto t0 = FrameStats::Clock::now();
        const bool stepped = twin.Frame();
        stats.Add(FrameStats::Clock::now() - t0, stepped);
    }
    benchmark::DoNotOptimize(twin.seen);
    state.counters["characters"] = double(twin.characters());
    state.counters["projectiles"] = double(twin.shots());
    state.counters["rays_per_frame"] = mix.rays;
    state.counters["overlaps_per_frame"] = mix.overlaps;
    state.counters["sweeps_per_frame"] = mix.sweeps;
    stats.Report(state);
}
BENCHMARK(BM_LevelPeakFrame_RawBullet)->Unit(benchmark::kMillisecond)->Iterations(3000);

}  // namespace
}  // namespace arena::bench
