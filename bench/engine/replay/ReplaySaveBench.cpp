// What a save of the run's replay costs the frame that makes it, by the length of the run so
// far: written on the frame (packing and writing the whole replay, as a save at the end of the
// run does) against handed to the recorder's writer thread (the saves while the run goes on).
// Between two timed saves the run goes on for the 30 s between two saves, untimed, with the
// pointer moving every fifth frame (about the timeline a played run writes: 0.4 MB a minute).

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/replay/ReplayRecorder.h"
#include "engine/storage/DataDirectory.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace arena {
namespace {

constexpr int kFps = 300;

/// A private data folder for the replays the benchmark writes.
struct DataFolder {
    std::filesystem::path path = std::filesystem::temp_directory_path() / "arena-bench-replay";
    DataFolder() { DataDirectory::SetOverride(path); }
    ~DataFolder() {
        DataDirectory::ClearOverride();
        std::filesystem::remove_all(path);
    }
};

void Play(World& world, double seconds) {
    Input& input = Input::Of(world);
    const int frames = int(seconds * kFps);
    for (int i = 0; i < frames; ++i) {
        if (i % 5 == 0) input.SetPointer({float(i % 1280), float(i % 720)});
        world.Frame(1.0 / kFps);
    }
}

void BM_ReplaySave(benchmark::State& state) {
    const bool inBackground = state.range(1) != 0;
    DataFolder data;
    World world;
    ReplayRecorder recorder("bench", {{"scene", "Bench"}, {"seed", 1}}, {});
    recorder.Start(world);
    Play(world, double(state.range(0)) * 60);
    for (auto _ : state) {
        if (inBackground)
            recorder.SaveInBackground();
        else
            recorder.Save();
        state.PauseTiming();
        recorder.Save();  // the background save done, untimed
        Play(world, ReplayRecorder::kSaveEvery);
        state.ResumeTiming();
    }
    state.counters["replay_MB"] = double(recorder.Text().size()) / 1e6;
    recorder.Finish();
}
BENCHMARK(BM_ReplaySave)
    ->ArgNames({"minutes", "background"})
    ->ArgsProduct({{1, 5, 20}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(8);

}  // namespace
}  // namespace arena
