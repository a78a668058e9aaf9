// The level at peak load with 60 wave enemies on their navigation agents (DetourCrowd), standing
// as carving obstacles while they shoot, and 300 player projectiles, through the whole game;
// beside it the replay twin of the same frames: the physics replayed against Bullet used
// directly (RawReplay) and the navigation's every request replayed against DetourCrowd and
// DetourTileCache used directly (NavReplay: the same agents joining and leaving, targets,
// slides, stops, samples, carvings and rebuilds, crowd updates). Both report the navigation's
// share of the frame apart: the game as "nav_ms" (its whole navigation step), the twin as
// "crowd_ms" (the recorded requests).

#include "bench/support/NavReplay.h"
#include "bench/support/PeakLevel.h"
#include "bench/support/ReplayBench.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/Navigation.h"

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

/// The physics of the level's frames after the warm-up, and its navigation from its first
/// enemies on (so that the replayed crowd is the game's, velocities and paths included).
struct Recorded {
    QueryRecorder physics;
    NavRecorder nav;
};

std::unique_ptr<Recorded> Record(PeakLevel& level, benchmark::State& state) {
    if (!level.ready()) {
        state.SkipWithError("the level has no wave, boss or bullet templates");
        return nullptr;
    }
    auto r = std::make_unique<Recorded>();
    auto& physics = PhysicsWorld::Of(level.world());
    Navigation& nav = Navigation::Of(level.world());
    nav.SetRecorder(&r->nav);
    for (int i = 0; i < kWarmUpFrames + kRecordedFrames; ++i) {
        level.TopUp();
        if (i == kWarmUpFrames) physics.SetRecorder(&r->physics);
        level.world().Frame(kFrame);
        r->nav.EndFrame();
    }
    physics.SetRecorder(nullptr);
    nav.SetRecorder(nullptr);
    return r;
}

void BM_LevelAgentsPeakFrame_RawReplay(benchmark::State& state) {
    PeakLevel level(kAgentEnemies, kProjectiles);
    auto recorded = Record(level, state);
    if (!recorded) return;
    World& world = level.world();
    const NavigationSettings& settings = ProjectSettings::Current().navigation;
    const LayerMask layers(ProjectSettings::Current().Mask(settings.layers));
    NavReplay crowd(
        recorded->nav,
        [&] { return NavMeshData::Build(NavGeometry::FromScene(world, layers), settings); },
        kWarmUpFrames);
    raw::RawReplay twin(recorded->physics);
    FrameStats stats;
    double crowdMs = 0;
    for (auto _ : state) {
        const auto t0 = FrameStats::Clock::now();
        const bool stepped = twin.Frame();
        const auto t1 = FrameStats::Clock::now();
        crowd.Frame();
        const auto t2 = FrameStats::Clock::now();
        stats.Add(t2 - t0, stepped);
        crowdMs += std::chrono::duration<double, std::milli>(t2 - t1).count();
        state.PauseTiming();
        twin.BetweenFrames();
        crowd.BetweenFrames();
        if (twin.done()) twin.Restart();
        if (crowd.done()) crowd.Restart();
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(twin.seen());
    benchmark::DoNotOptimize(crowd.seen());
    stats.Report(state);
    state.counters["crowd_ms"] = crowdMs / double(state.iterations());
    state.counters["agents"] = crowd.agents();
    state.counters["mismatches"] = double(twin.mismatches());
}
BENCHMARK(BM_LevelAgentsPeakFrame_RawReplay)->Unit(benchmark::kMillisecond)->Iterations(3000);

}  // namespace
}  // namespace arena::bench
