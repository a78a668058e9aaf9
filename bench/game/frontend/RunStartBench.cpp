// From the main menu's 開始遊戲 to the level's first frame, headless on a fixed frame time: the
// button's delay, the loading screen, the background load of the level (its templates, its
// navigation mesh when it has one; the renderer's steps are the window's) behind a bar that
// counts every percent, and the level's first frame. Reported: the wall time of that whole way
// (the work), the frames it took and their simulated seconds (at 60 frames a second that is the
// time a player waits, the work being far shorter), and the longest single frame on the way
// (how long the loading screen ever stood still).
//
// Its twin is the same level loaded at once (SceneManager::LoadSceneNow) and its first frame:
// the work without the delay, the loading screen or the bar's pacing. Cold runs start a fresh
// world, so every template is read from its file; warm ones have loaded the level before.

#include "app/setup/Setup.h"
#include "engine/content/SceneManager.h"
#include "engine/core/Core.h"
#include "engine/storage/DataDirectory.h"
#include "engine/ui/ClickByPath.h"
#include "game/frontend/ChangeScene.h"
#include "game/run/GameManager.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include <filesystem>
#include <memory>

namespace {

using namespace arena;

const char* const kLevels[] = {"LevelScene_Phone", "BossLevelScene", "TowerStageScene"};

/// A private data folder for the record the menu makes.
struct DataFolder {
    std::filesystem::path path = std::filesystem::temp_directory_path() / "arena-bench-runstart";
    DataFolder() { DataDirectory::SetOverride(path); }
    ~DataFolder() { std::filesystem::remove_all(path); }
};

/// A world in the main menu, its first frames run (the refresh has chosen the weapon).
std::unique_ptr<World> Menu(const char* level, int fps) {
    auto world = std::make_unique<World>();
    app::SetupWorld(*world);
    SceneManager::LoadSceneNow("New_MainScene");
    world->Frames(3, 1.0 / fps);
    for (game::ChangeScene* c : world->FindComponents<game::ChangeScene>()) c->Scene_name = level;
    return world;
}

struct Path {
    int frames = 0;
    /// The longest single frame on the way, wall milliseconds: how long the screen stood still.
    double longestMs = 0;
};

/// Frames until the level has run its first frame (the run has started).
Path RunToFirstFrame(World& world, int fps) {
    Path path;
    while (!(game::GameManager::Instance && game::GameManager::Instance->started()) &&
           path.frames < 10000) {
        const auto start = std::chrono::steady_clock::now();
        world.Frame(1.0 / fps);
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        path.longestMs = std::max(path.longestMs, took.count());
        ++path.frames;
    }
    return path;
}

void BM_ClickToLevelFirstFrame(benchmark::State& state) {
    const char* level = kLevels[state.range(0)];
    const int fps = int(state.range(1));
    const bool cold = state.range(2) != 0;
    DataFolder data;
    std::unique_ptr<World> warm = cold ? nullptr : Menu(level, fps);
    if (warm) {  // load the level once, so that its templates are in the store
        ClickByPath(*warm, "/Canvas/Start");
        RunToFirstFrame(*warm, fps);
    }
    Path path;
    double longest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<World> world;
        if (cold) world = Menu(level, fps);
        World& w = cold ? *world : *warm;
        if (!cold) {
            SceneManager::LoadSceneNow("New_MainScene");
            w.Frames(3, 1.0 / fps);
        }
        state.ResumeTiming();
        ClickByPath(w, "/Canvas/Start");
        path = RunToFirstFrame(w, fps);
        longest = std::max(longest, path.longestMs);
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = path.frames;
    state.counters["waited_s"] = double(path.frames) / fps;
    state.counters["longest_frame_ms"] = longest;
    state.SetLabel(level);
}
BENCHMARK(BM_ClickToLevelFirstFrame)
    ->ArgNames({"level", "fps", "cold"})
    ->ArgsProduct({{0, 1, 2}, {60, 300}, {1, 0}})
    ->Unit(benchmark::kMillisecond);

void BM_LevelLoadAtOnce(benchmark::State& state) {
    const char* level = kLevels[state.range(0)];
    const bool cold = state.range(1) != 0;
    DataFolder data;
    std::unique_ptr<World> warm;
    if (!cold) {
        warm = std::make_unique<World>();
        app::SetupWorld(*warm);
        SceneManager::LoadSceneNow(level);
    }
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<World> world;
        if (cold) {
            world = std::make_unique<World>();
            app::SetupWorld(*world);
        }
        World& w = cold ? *world : *warm;
        state.ResumeTiming();
        SceneManager::LoadSceneNow(level);
        RunToFirstFrame(w, 300);
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    state.SetLabel(level);
}
BENCHMARK(BM_LevelLoadAtOnce)
    ->ArgNames({"level", "cold"})
    ->ArgsProduct({{0, 1, 2}, {1, 0}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
