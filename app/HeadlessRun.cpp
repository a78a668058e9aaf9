#include "app/HeadlessRun.h"

#include "app/Setup.h"
#include "engine/content/ContentError.h"
#include "engine/content/SceneManager.h"
#include "engine/core/Core.h"

#include <chrono>
#include <ostream>

namespace arena::app {
namespace {

int CountObjects(World& world) {
    int n = 0;
    world.ForEachObject([&](GameObject& g) { n += g.activeInHierarchy(); });
    return n;
}

}  // namespace

int RunHeadless(const HeadlessOptions& o, std::ostream& out) {
    World world;
    SetupWorld(world);
    Random::InitState(o.seed);
    try {
        SceneManager::LoadSceneNow(o.scene);
    } catch (const ContentError& e) {
        out << "cannot start: " << e.what() << '\n';
        return 2;
    }
    out << "scene " << o.scene << ": " << CountObjects(world) << " objects\n";
    const double dt = 1.0 / o.fps;
    const int frames = int(o.seconds * o.fps + 0.5);
    auto start = std::chrono::steady_clock::now();
    for (int f = 1; f <= frames; ++f) {
        world.Frame(dt);
        if (f % o.fps == 0)
            out << fmt::format("t={:.0f}s frame={} game time={:.2f}s objects={}\n",
                               world.time().realTime, world.time().frameCount,
                               world.time().gameTime, CountObjects(world));
    }
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    out << fmt::format("ran {:.1f} simulated seconds in {:.3f} s of wall time\n", o.seconds, wall);
    return 0;
}

}  // namespace arena::app
