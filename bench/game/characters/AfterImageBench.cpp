// The dash trail's costs with the shipped player and afterimage templates: the pool's first frame
// (its ten images made), one image left behind (the pose copied and the glow set), and a whole
// frame of the world holding the figure with every one of its images fading.

#include "app/setup/Setup.h"
#include "engine/content/TemplateStore.h"
#include "engine/core/Core.h"
#include "game/characters/AfterImagePool.h"
#include "game/characters/Character.h"

#include <benchmark/benchmark.h>

namespace arena::bench {
namespace {

constexpr double kFrame = 1.0 / 300.0;

/// A world holding one copy of the shipped female player figure, its pool made.
struct Trail {
    World world;
    game::AfterImagePool* pool = nullptr;

    /// `started`: its first frame run, so the pool has made its images.
    explicit Trail(bool started = true) {
        app::RegisterTypes();
        app::SetupWorld(world);
        GameObject* figure =
            Instantiate(TemplateStore::Current().Get("Player_Character_New_People"));
        if (figure) pool = figure->GetComponentInChildren<game::AfterImagePool>();
        if (started) world.Frame(kFrame);
    }
};

void BM_AfterImagePoolStart(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto trail = std::make_unique<Trail>(false);
        state.ResumeTiming();
        trail->pool->Start();  // what the pool's first frame does: its ten images made
        benchmark::DoNotOptimize(trail->pool->afterImages.data());
        state.PauseTiming();
        trail.reset();
        state.ResumeTiming();
    }
}

void BM_AfterImageAdd(benchmark::State& state) {
    Trail trail;
    if (!trail.pool || trail.pool->afterImages.empty()) {
        state.SkipWithError("the player template has no afterimage pool");
        return;
    }
    game::AfterImage& image = *trail.pool->afterImages[0];
    for (auto _ : state) {
        image.active = false;
        trail.pool->AddAfterImage();
        benchmark::DoNotOptimize(image.intensity);
    }
}

void BM_AfterImageTrailFrame(benchmark::State& state) {
    Trail trail;
    if (!trail.pool) {
        state.SkipWithError("the player template has no afterimage pool");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        for (auto& image : trail.pool->afterImages) image->Activate();
        state.ResumeTiming();
        trail.world.Frame(kFrame);
    }
}

BENCHMARK(BM_AfterImagePoolStart)->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK(BM_AfterImageAdd)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AfterImageTrailFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace arena::bench
