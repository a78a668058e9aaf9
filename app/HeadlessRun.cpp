#include "app/HeadlessRun.h"

#include "app/setup/Setup.h"
#include "app/setup/WeaponChoice.h"
#include "engine/content/ContentError.h"
#include "engine/content/SceneManager.h"
#include "engine/core/Core.h"
#include "game/health/CharacterHealth.h"
#include "game/run/GUIManager.h"
#include "game/run/GameManager.h"
#include "game/run/LevelManager.h"

#include <chrono>
#include <ostream>

namespace arena::app {
namespace {

int CountObjects(World& world) {
    int n = 0;
    world.ForEachObject([&](GameObject& g) { n += g.activeInHierarchy(); });
    return n;
}

bool Shown(const Ref<GameObject>& panel) {
    return panel && panel->activeInHierarchy();
}

/// The screen a player would be looking at.
std::string ScreenShown() {
    if (game::GUIManager* gui = game::GUIManager::Instance.Get()) {
        if (Shown(gui->SettlementScreen)) return "results";
        if (Shown(gui->RevivalScreen)) return "revival";
        if (Shown(gui->UpgradeScreen)) return "upgrade";
    }
    if (game::GameManager::Instance && game::GameManager::Instance->isPause) return "paused";
    return "running";
}

std::string PlayerHealth() {
    game::LevelManager* level = game::LevelManager::Instance.Get();
    game::Character* player = level ? level->playerCharacter.Get() : nullptr;
    auto* health = player ? player->GetComponent<game::CharacterHealth>() : nullptr;
    return health ? fmt::format("{}/{}", health->currentHealth, health->maximunHealth) : "-";
}

}  // namespace

std::string DescribeRun(World& world) {
    const TimeState& t = world.time();
    game::GameManager* run = game::GameManager::Instance.Get();
    if (!run)
        return fmt::format("t={:.0f}s frame={} game time={:.2f}s objects={}", t.realTime,
                           t.frameCount, t.gameTime, CountObjects(world));
    return fmt::format(
        "t={:.0f}s run clock={:.2f}s points={} round={} health={} screen={} objects={}", t.realTime,
        run->time, run->points, run->round, PlayerHealth(), ScreenShown(), CountObjects(world));
}

int RunHeadless(const HeadlessOptions& o, std::ostream& out) {
    World world;
    SetupWorld(world);
    Random::InitState(o.seed);
    try {
        ChooseWeapon(o.weapon);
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
        if (f % o.fps == 0) out << DescribeRun(world) << '\n';
    }
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    out << fmt::format("ran {:.1f} simulated seconds in {:.3f} s of wall time\n", o.seconds, wall);
    return 0;
}

}  // namespace arena::app
