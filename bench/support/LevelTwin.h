#pragma once
// The replay twin of a level held at peak load, physics and navigation together: the game's
// physics queries over kRecordedFrames frames of its steady state (RawReplay: Bullet used
// directly, per-layer lists, exact primitive tests) and every request its navigation made of
// Detour from the first enemies on (NavReplay: DetourCrowd and DetourTileCache used directly,
// the same agents joining and leaving, targets, slides, stops, samples, carvings, rebuilds and
// crowd updates), so that the replayed crowd walks the game's paths at the game's speeds.
//
// Both replays make one recorded frame per iteration; what came between frames is made with the
// clock stopped, and after the last recorded frame both start over (clock stopped too, the
// physics last). The crowd's share of each frame is reported apart ("crowd_ms"), and how far the
// replayed agents end from where the game's crowd left them ("drift_m", 0 when the replay is
// faithful).

#include "bench/support/NavReplay.h"
#include "bench/support/PeakLevel.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/Navigation.h"

#include <algorithm>

namespace arena::bench::level_peak {

/// The level's physics over the recorded frames after the warm-up, and its navigation from its
/// first enemies on, with where the game's crowd left its agents.
struct LevelRecording {
    QueryRecorder physics;
    NavRecorder nav;
    std::vector<Vector3> agentsAtEnd;
};

/// Plays the warm-up and the recorded frames of `level` (at peak load, nothing measured) into a
/// recording; null, and the benchmark skipped, when the level cannot be held at peak load.
inline std::unique_ptr<LevelRecording> RecordLevel(PeakLevel& level, benchmark::State& state) {
    if (!level.ready()) {
        state.SkipWithError("the level has no wave, boss or bullet templates");
        return nullptr;
    }
    auto r = std::make_unique<LevelRecording>();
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
    if (nav.crowd()) r->agentsAtEnd = NavReplay::PositionsOf(*nav.crowd());
    return r;
}

/// The farthest any replayed agent stands from the game's after the whole recording (a
/// different number of agents counts as 1e9 m).
inline double Drift(NavReplay& crowd, const LevelRecording& recorded) {
    while (!crowd.done()) {
        crowd.Frame();
        crowd.BetweenFrames();
    }
    const std::vector<Vector3> replayed = crowd.Positions();
    const std::vector<Vector3>& game = recorded.agentsAtEnd;
    double drift = replayed.size() == game.size() ? 0 : 1e9;
    for (std::size_t i = 0; i < std::min(replayed.size(), game.size()); ++i)
        drift = std::max(drift, double(glm::length(replayed[i] - game[i])));
    crowd.Restart();
    return drift;
}

/// Times the twin of `recorded`, made on the navigation mesh built from `world`'s geometry.
inline void TimeLevelTwin(benchmark::State& state, World& world, const LevelRecording& recorded) {
    const NavigationSettings& settings = ProjectSettings::Current().navigation;
    const LayerMask layers(ProjectSettings::Current().Mask(settings.layers));
    NavReplay crowd(
        recorded.nav,
        [&] { return NavMeshData::Build(NavGeometry::FromScene(world, layers), settings); },
        kWarmUpFrames);
    state.counters["drift_m"] = Drift(crowd, recorded);
    raw::RawReplay physics(recorded.physics);
    FrameStats stats;
    double crowdMs = 0;
    for (auto _ : state) {
        const auto t0 = FrameStats::Clock::now();
        const bool stepped = physics.Frame();
        const auto t1 = FrameStats::Clock::now();
        crowd.Frame();
        const auto t2 = FrameStats::Clock::now();
        stats.Add(t2 - t0, stepped);
        crowdMs += std::chrono::duration<double, std::milli>(t2 - t1).count();
        state.PauseTiming();
        physics.BetweenFrames();
        crowd.BetweenFrames();
        // The crowd's restart makes its warm-up frames again, which flushes the physics from
        // the caches; the physics restarts after it, as warm as a running game keeps it.
        if (crowd.done()) crowd.Restart();
        if (physics.done()) physics.Restart();
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(physics.seen());
    benchmark::DoNotOptimize(crowd.seen());
    stats.Report(state);
    state.counters["crowd_ms"] = crowdMs / double(state.iterations());
    state.counters["agents"] = crowd.agents();
    state.counters["queries_per_frame"] = double(physics.queries()) / double(state.iterations());
    state.counters["mismatches"] = double(physics.mismatches());
    state.counters["answers"] = double(physics.answers());
}

}  // namespace arena::bench::level_peak
