// The headless autoplay of the level: simulated seconds per wall second of a seeded run (the
// pilot's decisions, the whole game and the engine under it), and the cost of one decision of
// the pilot on a crowded field.

#include "app/setup/Setup.h"
#include "app/autoplay/AutoplayPilot.h"
#include "app/autoplay/AutoplayRun.h"
#include "engine/content/SceneManager.h"
#include "engine/input/InputState.h"

#include <benchmark/benchmark.h>

#include <sstream>

namespace {

using namespace arena;

void BM_AutoplayLevel(benchmark::State& state) {
    app::AutoplayOptions options;
    options.seed = 3;
    options.seconds = double(state.range(0));
    double simulated = 0;
    for (auto _ : state) {
        std::ostringstream out;
        app::RunAutoplayLines(options, out, &simulated);
        benchmark::DoNotOptimize(out);
    }
    state.counters["sim_s_per_wall_s"] =
        benchmark::Counter(simulated * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AutoplayLevel)->Arg(60)->Unit(benchmark::kMillisecond)->Iterations(2);

/// One decision in the level after a minute of play (the waves of the first two bands out).
void BM_PilotDecision(benchmark::State& state) {
    World world;
    app::SetupWorld(world);
    Random::InitState(3);
    SceneManager::LoadSceneNow("LevelScene_Phone");
    world.Frames(300 * 60, 1.0 / 300);
    InputState input;
    for (auto _ : state) {
        app::AutoplayPilot pilot(world);  // a fresh pilot decides on its first feed
        pilot.Feed(input);
        benchmark::DoNotOptimize(input);
    }
}
BENCHMARK(BM_PilotDecision)->Unit(benchmark::kMicrosecond);

}  // namespace
