// A frame of 60 chasing agents through the engine (NavMeshAgent components in a World), and its
// raw twin driving DetourCrowd directly on the same mesh with the same retargeting.

#include "app/setup/Setup.h"
#include "bench/support/CrowdScene.h"
#include "engine/content/SceneManager.h"
#include "engine/core/Core.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/BoxCollider.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>
#include <benchmark/benchmark.h>

namespace arena::bench {
namespace {

using namespace crowd;

/// Chases the circling target, setting the destination every frame as the enemy brains do.
class Chaser final : public Component {
public:
    void Update() override {
        GetComponent<NavMeshAgent>()->SetDestination(Target(Time::GameTimeExact()));
    }
};

void BuildLevel(World& w) {
    GameObject* floor = w.CreateGameObject("Floor");
    floor->layer = 11;
    floor->transform().SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->size = {40, 1, 40};
    for (int i = 0; i < kWalls; ++i) {
        GameObject* g = w.CreateGameObject("Wall");
        g->layer = 12;
        g->transform().SetPosition(WallCentre(i));
        g->AddComponent<BoxCollider>()->size = WallSize();
    }
}

void BM_CrowdFrame_Engine(benchmark::State& state) {
    World world;
    BuildLevel(world);
    Navigation& nav = Navigation::Of(world);
    nav.BuildFromScene();
    const int agents = int(state.range(0));
    for (int i = 0; i < agents; ++i) {
        GameObject* g = world.CreateGameObject("Agent");
        g->transform().SetPosition(AgentStart(i));
        g->AddComponent<NavMeshAgent>()->speed = 5;
        g->AddComponent<Chaser>();
    }
    world.Frames(30, kFrame);
    for (auto _ : state) world.Frame(kFrame);
}
BENCHMARK(BM_CrowdFrame_Engine)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3000)
    ->Arg(10)
    ->Arg(50)
    ->Arg(kAgents)
    ->Arg(200);

void BM_CrowdFrame_RawDetour(benchmark::State& state) {
    // The mesh comes from the same builder: only the per-frame crowd work is compared.
    World world;
    BuildLevel(world);
    const NavigationSettings& s = ProjectSettings::Current().navigation;
    auto data = NavMeshData::Build(NavGeometry::FromScene(world, LayerMask::Of({11, 12})), s);
    dtCrowd* crowd = dtAllocCrowd();
    crowd->init(256, s.agentRadius * 4, &data->mesh());
    dtNavMeshQuery* query = dtAllocNavMeshQuery();
    query->init(&data->mesh(), 2048);
    const dtQueryFilter* filter = crowd->getFilter(0);
    std::vector<int> agents;
    const int count = int(state.range(0));
    std::vector<Vector3> requested(std::size_t(count), Vector3(1e9f));
    for (int i = 0; i < count; ++i) {
        dtCrowdAgentParams p = RawAgentParams(8, 5);
        Vector3 at = AgentStart(i);
        agents.push_back(crowd->addAgent(&at.x, &p));
    }
    double t = 0;
    auto frame = [&] {
        t += kFrame;
        Vector3 target = Target(t);
        for (int i = 0; i < count; ++i) {
            dtCrowdAgent* ag = crowd->getEditableAgent(agents[i]);
            if (ag->targetState == DT_CROWDAGENT_TARGET_VALID &&
                glm::length(target - requested[i]) < 1) {
                ag->corridor.moveTargetPosition(&target.x, query, filter);
                dtVcopy(ag->targetPos, ag->corridor.getTarget());
            } else {
                const float ext[3] = {4, 4, 4};
                dtPolyRef ref = 0;
                float nearest[3];
                query->findNearestPoly(&target.x, ext, filter, &ref, nearest);
                crowd->requestMoveTarget(agents[i], ref, nearest);
            }
            requested[i] = target;
        }
        crowd->update(float(kFrame), nullptr);
    };
    for (int i = 0; i < 30; ++i) frame();
    for (auto _ : state) frame();
    dtFreeNavMeshQuery(query);
    dtFreeCrowd(crowd);
}
BENCHMARK(BM_CrowdFrame_RawDetour)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3000)
    ->Arg(10)
    ->Arg(50)
    ->Arg(kAgents)
    ->Arg(200);

/// The navigation mesh of the shipped level, built from its colliders as a load does.
void BM_NavMeshBuild_Level(benchmark::State& state) {
    World world;
    app::RegisterTypes();
    app::SetupWorld(world);
    SceneManager::LoadSceneNow("LevelScene_Phone");
    Navigation& nav = Navigation::Of(world);
    for (auto _ : state) benchmark::DoNotOptimize(nav.BuildFromScene());
}
BENCHMARK(BM_NavMeshBuild_Level)->Unit(benchmark::kMillisecond)->Iterations(50);

/// The same builder on the crowd scene's floor and walls.
void BM_NavMeshBuild_CrowdScene(benchmark::State& state) {
    World world;
    BuildLevel(world);
    Navigation& nav = Navigation::Of(world);
    for (auto _ : state) benchmark::DoNotOptimize(nav.BuildFromScene());
}
BENCHMARK(BM_NavMeshBuild_CrowdScene)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
}  // namespace arena::bench
