// The raw twin of the peak scene: the engine's own run of it (PeakSceneObjects.h) recorded over
// 30 frames and replayed against Bullet used directly (RawReplay: the same bodies moving as in
// the engine, the same questions through per-layer lists and the exact primitive tests, a
// Bullet step with the trigger bookkeeping where the engine stepped). It is the limit our layer
// is held to.

#include "bench/support/PeakSceneObjects.h"
#include "bench/support/ReplayBench.h"
#include "engine/physics/PhysicsWorld.h"

namespace arena::bench {
namespace {

using namespace peak;

void BM_PeakFrame_RawReplay(benchmark::State& state) {
    World world;
    PhysicsWorld& physics = PhysicsWorld::Of(world);
    BuildScene(world);
    world.Frames(60, kFrame);  // settle as the engine benchmark does
    QueryRecorder recording;
    physics.SetRecorder(&recording);
    world.Frames(30, kFrame);
    physics.SetRecorder(nullptr);
    raw::RawReplay twin(recording);
    TimeReplay(state, twin);
}
BENCHMARK(BM_PeakFrame_RawReplay)->Unit(benchmark::kMillisecond)->Iterations(3000);

}  // namespace
}  // namespace arena::bench
