#include "engine/core/Core.h"
#include "engine/render/ParticleSystem.h"

#include <benchmark/benchmark.h>

namespace {

// One simulation step of a system holding `range(0)` live particles: the per-frame cost of a
// large effect, emission included.
void BM_ParticleStep(benchmark::State& state) {
    arena::World world;
    auto* ps = world.CreateGameObject("Fx")->AddComponent<arena::ParticleSystem>();
    const int count = int(state.range(0));
    ps->maxParticles = count;
    ps->startLifetime = 1e6f;  // nothing expires, so the count holds steady
    ps->emission.rateOverTime = 0;
    ps->gravityModifier = 1;
    ps->Emit(count);
    for (auto _ : state) {
        ps->Simulate(1.0f / 300);
        benchmark::DoNotOptimize(ps->particles().data());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ParticleStep)->Arg(100)->Arg(1000)->Arg(10000);

}  // namespace
