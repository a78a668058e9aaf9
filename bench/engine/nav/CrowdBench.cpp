// A frame of 60 chasing agents through the engine (NavMeshAgent components in a World), beside
// two twins on the same mesh: a hand-written one driving DetourCrowd directly with the same
// retargeting, and the replay of the engine's own recorded Detour requests (NavReplay).

#include "app/setup/Setup.h"
#include "bench/support/CrowdScene.h"
#include "bench/support/NavReplay.h"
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

constexpr int kLeadIn = 30;

/// 3000 frames each at 10, 50, 60 and 200 agents.
void CrowdSizes(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->Iterations(3000);
    for (int n : {10, 50, kAgents, 200}) b->Arg(n);
}

/// The crowd scene with `agents` chasers, kLeadIn frames in; with a recorder, every request of
/// Detour from the first agent on is recorded.
Navigation& Populate(World& world, int agents, NavRecorder* recorder = nullptr) {
    BuildLevel(world);
    Navigation& nav = Navigation::Of(world);
    nav.BuildFromScene();
    nav.SetRecorder(recorder);
    for (int i = 0; i < agents; ++i) {
        GameObject* g = world.CreateGameObject("Agent");
        g->transform().SetPosition(AgentStart(i));
        g->AddComponent<NavMeshAgent>()->speed = 5;
        g->AddComponent<Chaser>();
    }
    for (int i = 0; i < kLeadIn; ++i) {
        world.Frame(kFrame);
        if (recorder) recorder->EndFrame();
    }
    return nav;
}

/// Frames timed in a row before the scene starts over (clock stopped), so that the engine and
/// its replay twin time the same frames of the chase.
constexpr int kWindow = 600;

void BM_CrowdFrame_Engine(benchmark::State& state) {
    auto world = std::make_unique<World>();
    Populate(*world, int(state.range(0)));
    int frames = 0;
    for (auto _ : state) {
        world->Frame(kFrame);
        if (++frames < kWindow) continue;
        state.PauseTiming();
        world = std::make_unique<World>();
        Populate(*world, int(state.range(0)));
        frames = 0;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CrowdFrame_Engine)->Apply(CrowdSizes);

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
    std::vector<Vector3> requested;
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
    // The same window of the chase as the engine's benchmark: agents at their starts, the lead-in.
    auto start = [&] {
        for (int i : agents) crowd->removeAgent(i);
        agents.clear();
        requested.assign(std::size_t(count), Vector3(1e9f));
        for (int i = 0; i < count; ++i) {
            dtCrowdAgentParams p = RawAgentParams(8, 5);
            Vector3 at = AgentStart(i);
            agents.push_back(crowd->addAgent(&at.x, &p));
        }
        t = 0;
        for (int i = 0; i < kLeadIn; ++i) frame();
    };
    start();
    int frames = 0;
    for (auto _ : state) {
        frame();
        if (++frames < kWindow) continue;
        state.PauseTiming();
        start();
        frames = 0;
        state.ResumeTiming();
    }
    dtFreeNavMeshQuery(query);
    dtFreeCrowd(crowd);
}
BENCHMARK(BM_CrowdFrame_RawDetour)->Apply(CrowdSizes);

/// The engine's requests over the frames the engine benchmark times, recorded and made again on
/// Detour directly; one recorded frame per iteration, starting over (clock stopped) after the last.
void BM_CrowdFrame_RawReplay(benchmark::State& state) {
    World world;
    NavRecorder recording;
    Navigation& nav = Populate(world, int(state.range(0)), &recording);
    for (int i = 0; i < kWindow; ++i) {
        world.Frame(kFrame);
        recording.EndFrame();
    }
    nav.SetRecorder(nullptr);
    NavReplay replay(
        recording,
        [&] {
            return NavMeshData::Build(NavGeometry::FromScene(world, LayerMask::Of({11, 12})),
                                      ProjectSettings::Current().navigation);
        },
        kLeadIn);
    // The replay must walk the agents where the engine did: the farthest apart after the window.
    while (!replay.done()) replay.Frame(), replay.BetweenFrames();
    std::vector<Vector3> engine;
    world.ForEachObject([&](GameObject& g) {
        if (g.GetComponent<NavMeshAgent>()) engine.push_back(g.transform().position());
    });
    const std::vector<Vector3> raw = replay.Positions();
    double drift = engine.size() == raw.size() ? 0 : 1e9;
    for (std::size_t i = 0; i < std::min(engine.size(), raw.size()); ++i)
        drift = std::max(drift, double(glm::length(engine[i] - raw[i])));
    state.counters["drift_m"] = drift;
    replay.Restart();
    for (auto _ : state) {
        replay.Frame();
        state.PauseTiming();
        replay.BetweenFrames();
        if (replay.done()) replay.Restart();
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(replay.seen());
    state.counters["agents"] = replay.agents();
}
BENCHMARK(BM_CrowdFrame_RawReplay)->Apply(CrowdSizes);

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
