// Five simulated minutes of the level played by the autoplay pilot, frames at 300 Hz: simulated
// seconds per wall second and the process's memory along the way, beside a raw twin that asks
// Bullet the same mix of questions for the same five minutes with no game or engine layer.
//
// A run that reaches the results screen before the five minutes are up is followed by a fresh
// run of the level, as a player pressing "restart" would start one, so the load stays that of
// play. The twin copies the Bullet bodies of a run half-way through (150 s) and asks, per frame,
// the mix of rays, overlaps and sweeps the game made up to then.

#include "app/setup/Setup.h"
#include "app/autoplay/AutoplayRun.h"
#include "bench/support/RawLevel.h"
#include "engine/physics/PhysicsWorld.h"

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <chrono>
#include <fstream>
#include <memory>

namespace arena::bench {
namespace {

constexpr int kFps = 300;
constexpr double kFiveMinutes = 300;

/// Resident memory of this process, megabytes.
double ResidentMegabytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return double(resident) * double(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// One seeded run of the level with the pilot at the controls.
std::unique_ptr<app::AutoplaySession> NewRun(std::uint64_t seed) {
    app::RegisterTypes();
    return std::make_unique<app::AutoplaySession>("LevelScene_Phone", seed);
}

/// One frame of `run`; false once the results screen shows.
bool Frame(app::AutoplaySession& run) {
    run.Frame(1.0 / kFps);
    return !app::AutoplaySession::ResultsShown();
}

void BM_AutoplayFiveMinutes(benchmark::State& state) {
    double wall = 0, rssAtOneMinute = 0, rssAtEnd = 0;
    int runs = 0;
    for (auto _ : state) {
        std::uint64_t seed = 3;
        auto run = NewRun(seed);
        runs = 1;
        const auto start = std::chrono::steady_clock::now();
        for (long f = 1; f <= long(kFiveMinutes * kFps); ++f) {
            if (!Frame(*run)) {
                run.reset();  // the old world goes before the new one is made
                run = NewRun(++seed);
                ++runs;
            }
            if (f == 60L * kFps) rssAtOneMinute = ResidentMegabytes();
        }
        wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        rssAtEnd = ResidentMegabytes();
    }
    state.counters["sim_s_per_wall_s"] = kFiveMinutes / wall;
    state.counters["runs"] = runs;
    state.counters["rss_mb_at_1min"] = rssAtOneMinute;
    state.counters["rss_mb_at_5min"] = rssAtEnd;
}
BENCHMARK(BM_AutoplayFiveMinutes)->Unit(benchmark::kSecond)->Iterations(1);

void BM_AutoplayFiveMinutes_RawBullet(benchmark::State& state) {
    auto run = NewRun(3);
    auto* physics = run->world().FindSystem<PhysicsWorld>();
    long frames = 0;
    while (frames < long(kFiveMinutes / 2 * kFps) && Frame(*run)) ++frames;
    const raw::QueryMix mix = raw::MixBetween({}, physics->queryCounts(), double(frames));
    raw::RawLevel twin(run->world(), mix);
    double wall = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (long f = 0; f < long(kFiveMinutes * kFps); ++f) twin.Frame();
        wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    benchmark::DoNotOptimize(twin.seen);
    state.counters["sim_s_per_wall_s"] = kFiveMinutes / wall;
    state.counters["characters"] = double(twin.characters());
    state.counters["projectiles"] = double(twin.shots());
    state.counters["rays_per_frame"] = mix.rays;
    state.counters["overlaps_per_frame"] = mix.overlaps;
    state.counters["sweeps_per_frame"] = mix.sweeps;
}
BENCHMARK(BM_AutoplayFiveMinutes_RawBullet)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace arena::bench
