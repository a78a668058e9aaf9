// The peak scene through the engine: components, World frames, our physics layer.

#include "bench/support/FrameStats.h"
#include "bench/support/PeakSceneObjects.h"
#include "engine/physics/PhysicsWorld.h"

#include <benchmark/benchmark.h>

namespace arena::bench {
namespace {

using namespace peak;

void BM_PeakFrame_Engine(benchmark::State& state) {
    World world;
    PhysicsWorld& physics = PhysicsWorld::Of(world);
    BuildScene(world);
    world.Frames(60, kFrame);  // settle: first frames, the first steps
    FrameStats stats;
    for (auto _ : state) {
        std::uint64_t steps = physics.stepCount();
        auto t0 = FrameStats::Clock::now();
        world.Frame(kFrame);
        stats.Add(FrameStats::Clock::now() - t0, physics.stepCount() != steps);
    }
    stats.Report(state);
}
BENCHMARK(BM_PeakFrame_Engine)->Unit(benchmark::kMillisecond)->Iterations(3000);

/// The same objects and per-frame hooks with the physics taken out (every collider and body
/// replaced by an idle component, every query by nothing): what the frame loop itself costs,
/// which the raw twin has no counterpart of.
class Idle final : public Component {};

class BareShot final : public Component {
public:
    Vector3 at{0};
    float vx = 0;
    void Update() override {
        AdvanceShot(at, vx, Time::DeltaTime());
        benchmark::DoNotOptimize(at);
    }
};

class BareSenses final : public Component {
public:
    void Update() override { benchmark::DoNotOptimize(transform().position()); }
};

void BM_PeakFrame_FrameLoopOnly(benchmark::State& state) {
    World world;
    for (int i = 0; i < kWalls; ++i) world.CreateGameObject("Wall")->AddComponent<Idle>();
    for (int i = 0; i < kCharacters; ++i) {
        GameObject* g = world.CreateGameObject("Enemy");
        g->AddComponent<Idle>();
        g->AddComponent<BareSenses>();
    }
    for (int i = 0; i < kProjectiles; ++i) {
        GameObject* g = world.CreateGameObject("Shot");
        g->AddComponent<Idle>();
        g->AddComponent<Idle>();
        auto* s = g->AddComponent<BareShot>();
        s->at = ShotStart(i);
        s->vx = ShotSpeed(i);
    }
    world.Frames(60, kFrame);
    for (auto _ : state) world.Frame(kFrame);
}
BENCHMARK(BM_PeakFrame_FrameLoopOnly)->Unit(benchmark::kMillisecond)->Iterations(3000);

}  // namespace
}  // namespace arena::bench
