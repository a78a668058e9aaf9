// The level's own physics, recorded at three loads of the grid and replayed two ways, by kind of
// question: through the engine's physics world (EngineReplay: the engine's queries, index and
// exact tests, with no game asking) and against Bullet used directly (RawReplay, the frame
// benchmarks' twin). Both move the same bodies and step where the game stepped; "kinds" picks
// the questions asked: 0 none (bodies and steps alone), 1 rays, 2 overlaps, 4 sweeps, 7 all. What
// a kind costs is its row less the row of none; the engine's overhead per question is the
// difference of the two replays.

#include "bench/support/EngineReplay.h"
#include "bench/support/PeakLevel.h"
#include "bench/support/ReplayBench.h"

#include <map>

namespace arena::bench {
namespace {

using namespace level_peak;

/// One recording per load, made once: warming the level up is what costs.
const QueryRecorder* RecordingOf(int enemies, int projectiles, benchmark::State& state) {
    static std::map<std::pair<int, int>, std::unique_ptr<QueryRecorder>> recordings;
    auto& r = recordings[{enemies, projectiles}];
    if (!r) {
        PeakLevel level(enemies, projectiles);
        if (!WarmedUp(level, state)) return nullptr;
        r = std::make_unique<QueryRecorder>();
        level.Record(*r, kRecordedFrames);
    }
    return r.get();
}

void Cases(benchmark::internal::Benchmark* b) {
    for (auto [enemies, projectiles] : {std::pair{40, 300}, {100, 1000}, {200, 3000}})
        for (int kinds : {0, 1, 2, 4, 7}) b->Args({enemies, projectiles, kinds});
    b->ArgNames({"enemies", "projectiles", "kinds"})
        ->Unit(benchmark::kMillisecond)
        ->Iterations(600);
}

template <class Replay>
void Replayed(benchmark::State& state) {
    const QueryRecorder* recording = RecordingOf(int(state.range(0)), int(state.range(1)), state);
    if (!recording) return;
    Replay replay(*recording);
    replay.AskOnly(unsigned(state.range(2)));
    TimeReplay(state, replay);
}

void BM_LevelQueries_Engine(benchmark::State& state) {
    Replayed<EngineReplay>(state);
}
BENCHMARK(BM_LevelQueries_Engine)->Apply(Cases);

void BM_LevelQueries_Raw(benchmark::State& state) {
    Replayed<raw::RawReplay>(state);
}
BENCHMARK(BM_LevelQueries_Raw)->Apply(Cases);

}  // namespace
}  // namespace arena::bench
