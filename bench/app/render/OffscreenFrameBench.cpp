// The renderer on this machine's GL, offscreen through EGL (Mesa's llvmpipe where there is no
// GPU: a software proxy for a player's frame time, slower than any real GPU). The busy scene is
// the level's peak: walls, 60 characters of three parts each, 500 projectiles, effects.

#include "app/setup/Setup.h"
#include "app/render/OffscreenContext.h"
#include "app/render/RenderTarget.h"
#include "app/render/SceneRenderer.h"
#include "app/ui/UiPainter.h"
#include "bench/support/PeakScene.h"
#include "engine/content/AssetLibrary.h"
#include "engine/content/SceneManager.h"
#include "engine/core/Core.h"
#include "engine/core/Screen.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using namespace arena;
namespace peak = arena::bench::peak;

// `mesh` serves twice, as the object's name and as the key of its asset. With a parent, `at` and
// `scale` are relative to that parent.
void Prop(World& w, const char* mesh, const char* material, Vector3 at, Vector3 scale,
          Transform* parent = nullptr) {
    GameObject* g = w.CreateGameObject(mesh, parent);
    g->transform().localPosition = at;
    g->transform().localScale = scale;
    g->AddComponent<MeshFilter>()->mesh = AssetLibrary<Mesh>::Get().Require(mesh);
    g->AddComponent<MeshRenderer>()->SetSharedMaterial(
        AssetLibrary<Material>::Get().Require(material));
}

// The root only places the character and draws nothing; the three props under it are what the
// renderer sees, so 60 characters give 180 drawn parts. The body's material cycles with the index
// to mix materials in the scene: i = 4 leaves 1 and gets "Palm".
void Character(World& w, int i) {
    GameObject* root = w.CreateGameObject("Enemy");
    root->transform().localPosition = peak::CharacterFeet(i);
    const char* body = i % 3 == 0 ? "Crate" : i % 3 == 1 ? "Palm" : "Stone";
    Prop(w, "Capsule", body, {0, 1, 0}, Vector3(0.8f), &root->transform());
    Prop(w, "Sphere", "Sand", {0, 2, 0}, Vector3(0.6f), &root->transform());
    Prop(w, "Cube", "Stone", {0.4f, 1.1f, 0.4f}, {0.15f, 0.15f, 0.8f}, &root->transform());
}

// Each emitter makes 100 particles a second that live one second, so it settles at about 100
// alive, or 800 for the eight. They stand 4 apart from x = -16 to 12; the lasers are 3 apart from
// x = -15 to 12, each 20 long.
void Effects(World& w) {
    for (int i = 0; i < 8; ++i) {
        auto* p = w.CreateGameObject("Fx")->AddComponent<ParticleSystem>();
        p->transform().localPosition = {float(i) * 4 - 16, 0.5f, 0};
        p->emission.rateOverTime = 100;
        p->startLifetime = 1;
    }
    for (int i = 0; i < 10; ++i) {
        auto* l = w.CreateGameObject("Laser")->AddComponent<LineRenderer>();
        std::vector<Vector3> points{{float(i) * 3 - 15, 1, -10}, {float(i) * 3 - 15, 1, 10}};
        l->SetPositions(points);
    }
}

void BuildPeak(World& w) {
    SceneManager::LoadSceneNow("Sandbox");
    for (int i = 0; i < peak::kWalls; ++i)
        Prop(w, "Cube", "Stone", peak::WallCentre(i), peak::WallSize(i));
    for (int i = 0; i < peak::kCharacters; ++i) Character(w, i);
    for (int i = 0; i < peak::kProjectiles; ++i)
        Prop(w, "Sphere", "Afterimage", peak::ShotStart(i), Vector3(0.3f));
    Effects(w);
    // One simulated second, as long as a particle lives, so that the emitters have filled up
    // before anything is measured.
    for (int f = 0; f < 60; ++f) w.Frame(1.0 / 60);
}

void BM_PeakFrame1280x720(benchmark::State& state) {
    // Declared first so that it is destroyed last: the target, the renderer and the painter below
    // need a GL context for as long as they live.
    app::OffscreenContext gl;
    World world;
    app::SetupWorld(world);
    // The same size as the target and as both draw calls below; change them together.
    Screen::SetSize(1280, 720);
    BuildPeak(world);
    app::RenderTarget target(1280, 720);
    target.Bind();
    app::SceneRenderer scene;
    app::UiPainter ui;
    double tw = 0, ts = 0, tu = 0;
    using C = std::chrono::steady_clock;
    for (auto _ : state) {
        auto a = C::now();
        world.Frame(1.0 / 60);
        auto b = C::now();
        scene.Render(1280, 720);
        // GL may queue work and return early. Waiting here charges the scene's drawing to its own
        // time and not to the interface's, which is timed next.
        glFinish();
        auto c = C::now();
        ui.Paint(1280, 720);
        glFinish();
        auto d = C::now();
        tw += std::chrono::duration<double>(b - a).count();
        ts += std::chrono::duration<double>(c - b).count();
        tu += std::chrono::duration<double>(d - c).count();
    }
    // Sums of seconds become mean milliseconds per frame: 0.5 s over 100 iterations gives 5 ms.
    // The counts further down are read once after the loop and are not divided.
    state.counters["world_ms"] = tw * 1000 / double(state.iterations());
    state.counters["scene_ms"] = ts * 1000 / double(state.iterations());
    state.counters["ui_ms"] = tu * 1000 / double(state.iterations());
    state.counters["draw_calls"] = scene.stats().drawCalls + ui.drawCalls();
    state.counters["instances"] = scene.stats().instances;
    state.counters["particles"] = scene.stats().particles;
}
BENCHMARK(BM_PeakFrame1280x720)->Unit(benchmark::kMillisecond);

// From nothing to the first frame on screen: GL context, world, scene load, font atlas,
// shaders, one frame simulated and drawn.
void BM_StartupToFirstFrame(benchmark::State& state) {
    // Everything is built inside the loop, so each iteration pays for a new context, world and
    // renderer, and for tearing them down again at the end of the body.
    for (auto _ : state) {
        app::OffscreenContext gl;
        World world;
        app::SetupWorld(world);
        SceneManager::LoadSceneNow("Sandbox");
        world.Frame(1.0 / 60);
        app::RenderTarget target(1280, 720);
        target.Bind();
        app::SceneRenderer scene;
        scene.Render(1280, 720);
        app::UiPainter ui;
        ui.Paint(1280, 720);
        // Without this wait the iteration could end before the first frame was really drawn.
        glFinish();
    }
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
