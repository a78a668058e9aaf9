// Five simulated minutes of the level played by the autoplay pilot, frames at 300 Hz: simulated
// seconds per wall second and the process's memory along the way, beside a replay twin that asks
// Bullet directly what the game asked, with no game or engine layer in between.
//
// A run that reaches the results screen before the five minutes are up is followed by a fresh
// run of the level, as a player pressing "restart" would start one, so the load stays that of
// play. The twin records one simulated second of a run half-way through (from 150 s) and plays
// it over and over for five simulated minutes (RawReplay: the same bodies moving as in the game,
// the same questions, a Bullet step where the game stepped).

#include "app/setup/Setup.h"
#include "app/autoplay/AutoplayRun.h"
#include "bench/support/RawReplay.h"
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

void BM_AutoplayFiveMinutes_RawReplay(benchmark::State& state) {
    auto run = NewRun(3);
    long frames = 0;
    while (frames < long(kFiveMinutes / 2 * kFps) && Frame(*run)) ++frames;
    QueryRecorder recording;
    auto& physics = PhysicsWorld::Of(run->world());
    physics.SetRecorder(&recording);
    for (int f = 0; f < kFps && Frame(*run); ++f) {}
    physics.SetRecorder(nullptr);
    raw::RawReplay twin(recording);
    double wall = 0;
    for (auto _ : state) {
        // Going back to the recording's start is not part of play, so it is left out.
        for (long f = 0; f < long(kFiveMinutes * kFps); ++f) {
            if (twin.done()) twin.Restart();
            const auto start = std::chrono::steady_clock::now();
            twin.Frame();
            twin.BetweenFrames();
            wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
    }
    benchmark::DoNotOptimize(twin.seen());
    state.counters["sim_s_per_wall_s"] = kFiveMinutes / wall;
    state.counters["recorded_frames"] = double(twin.frameCount());
    state.counters["queries_per_frame"] =
        double(twin.queries()) / (kFiveMinutes * kFps * double(state.iterations()));
    state.counters["mismatches"] = double(twin.mismatches());
}
BENCHMARK(BM_AutoplayFiveMinutes_RawReplay)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace arena::bench
