// The level at peak load with 60 wave enemies, every one walking on its navigation agent
// (DetourCrowd), and 300 player projectiles, through the whole game; beside it the replay twin
// of the same frames (Bullet used directly) extended with the same crowd update made directly
// on Detour: as many agents as the game has walking on its crowd at the steady state (the rest
// stand as obstacles), on a mesh built from the level, each chasing the player as the brains do.
// The twin times its crowd update apart ("crowd_ms"); it does not carve (the game's standing
// enemies do, a few tiles a frame).

#include "bench/support/CrowdScene.h"
#include "bench/support/PeakLevel.h"
#include "bench/support/ReplayBench.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshData.h"

#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

namespace arena::bench {
namespace {

using namespace level_peak;

constexpr int kAgentEnemies = 60;

void BM_LevelAgentsPeakFrame(benchmark::State& state) {
    PeakLevel level(kAgentEnemies, kProjectiles);
    if (!WarmedUp(level, state)) return;
    int agents = 0;
    level.world().ForEachObject([&](GameObject& g) {
        if (auto* a = g.GetComponent<NavMeshAgent>()) agents += a->isOnNavMesh();
    });
    TimeFrames(state, level);
    state.counters["agents_on_mesh"] = agents;
}
BENCHMARK(BM_LevelAgentsPeakFrame)->Unit(benchmark::kMillisecond)->Iterations(3000);

/// DetourCrowd driven directly: the agents the enemies would be, chasing one point.
class RawCrowd {
public:
    RawCrowd(World& world, const std::vector<Vector3>& starts) {
        const NavigationSettings& s = ProjectSettings::Current().navigation;
        data_ = NavMeshData::Build(
            NavGeometry::FromScene(world, LayerMask(ProjectSettings::Current().Mask(s.layers))), s);
        crowd_ = dtAllocCrowd();
        crowd_->init(256, s.agentRadius * 4, &data_->mesh());
        query_ = dtAllocNavMeshQuery();
        query_->init(&data_->mesh(), 2048);
        for (const Vector3& at : starts) Add(at);
    }
    ~RawCrowd() {
        dtFreeNavMeshQuery(query_);
        dtFreeCrowd(crowd_);
    }
    /// Heads every agent for `target` (a new request, as a brain's SetDestination is) and
    /// advances the crowd by `dt`.
    void Frame(const Vector3& target, float dt) {
        const float ext[3] = {4, 4, 4};
        dtPolyRef ref = 0;
        float nearest[3];
        query_->findNearestPoly(&target.x, ext, crowd_->getFilter(0), &ref, nearest);
        for (int i : agents_) crowd_->requestMoveTarget(i, ref, nearest);
        crowd_->update(dt, nullptr);
    }
    bool ready() const { return data_ != nullptr; }

private:
    void Add(const Vector3& at) {
        dtCrowdAgentParams p = crowd::RawAgentParams(24, 5);
        if (int i = crowd_->addAgent(&at.x, &p); i >= 0) agents_.push_back(i);
    }
    std::unique_ptr<NavMeshData> data_;
    dtCrowd* crowd_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    std::vector<int> agents_;
};

void BM_LevelAgentsPeakFrame_RawReplay(benchmark::State& state) {
    PeakLevel level(kAgentEnemies, kProjectiles);
    if (!WarmedUp(level, state)) return;
    std::vector<Vector3> starts;
    level.world().ForEachObject([&](GameObject& g) {
        if (auto* a = g.GetComponent<NavMeshAgent>(); a && a->isOnNavMesh())
            starts.push_back(g.transform().position());
    });
    RawCrowd crowd(level.world(), starts);
    auto twin = ReplayOf(level);
    FrameStats stats;
    double crowdMs = 0;
    for (auto _ : state) {
        const auto t0 = FrameStats::Clock::now();
        const bool stepped = twin->Frame();
        const auto t1 = FrameStats::Clock::now();
        crowd.Frame({0, 0, 0}, float(kFrame));
        const auto t2 = FrameStats::Clock::now();
        stats.Add(t2 - t0, stepped);
        crowdMs += std::chrono::duration<double, std::milli>(t2 - t1).count();
        state.PauseTiming();
        twin->BetweenFrames();
        if (twin->done()) twin->Restart();
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(twin->seen());
    stats.Report(state);
    state.counters["crowd_ms"] = crowdMs / double(state.iterations());
    state.counters["agents"] = double(starts.size());
}
BENCHMARK(BM_LevelAgentsPeakFrame_RawReplay)->Unit(benchmark::kMillisecond)->Iterations(3000);

}  // namespace
}  // namespace arena::bench
