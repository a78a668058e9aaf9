#pragma once
// Timing a replay twin as the game's frame benchmarks time World::Frame: each recorded frame is
// one iteration; what happened between frames is carried out with the clock stopped, as the
// game's drivers top the load up with the clock stopped; after the last recorded frame the
// replay starts over (clock stopped too). Either replay: against Bullet directly (RawReplay) or
// through the engine's physics world (EngineReplay).

#include "bench/support/EngineReplay.h"
#include "bench/support/FrameStats.h"
#include "bench/support/RawReplay.h"

namespace arena::bench {

template <class Replay>
FrameStats TimeReplayed(benchmark::State& state, Replay& twin) {
    FrameStats stats;
    for (auto _ : state) {
        const auto t0 = FrameStats::Clock::now();
        const bool stepped = twin.Frame();
        stats.Add(FrameStats::Clock::now() - t0, stepped);
        state.PauseTiming();
        twin.BetweenFrames();
        if (twin.done()) twin.Restart();
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(twin.seen());
    state.counters["queries_per_frame"] = double(twin.queries()) / double(state.iterations());
    state.counters["mismatches"] = double(twin.mismatches());
    state.counters["answers"] = double(twin.answers());
    stats.Report(state);
    return stats;
}

// Functions of their own, so that a profile can be limited to them by name (TimeReplay*).
[[gnu::noinline]] inline FrameStats TimeReplay(benchmark::State& state, raw::RawReplay& twin) {
    return TimeReplayed(state, twin);
}
[[gnu::noinline]] inline FrameStats TimeReplay(benchmark::State& state, EngineReplay& replay) {
    return TimeReplayed(state, replay);
}

}  // namespace arena::bench
