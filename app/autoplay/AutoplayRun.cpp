#include "app/autoplay/AutoplayRun.h"

#include "app/Setup.h"
#include "app/WeaponChoice.h"
#include "app/autoplay/AutoplayPilot.h"
#include "engine/content/ContentError.h"
#include "engine/content/SceneManager.h"
#include "engine/input/Input.h"
#include "game/health/CharacterHealth.h"
#include "game/run/GUIManager.h"
#include "game/run/GameManager.h"
#include "game/run/LevelManager.h"
#include "game/run/Settlement.h"

#include <chrono>
#include <cmath>
#include <ostream>

namespace arena::app {
namespace {

std::string PlayerHealth() {
    game::LevelManager* level = game::LevelManager::Instance.Get();
    game::Character* player = level ? level->playerCharacter.Get() : nullptr;
    auto* health = player ? player->GetComponent<game::CharacterHealth>() : nullptr;
    return health ? fmt::format("{}/{}", health->currentHealth, health->maximunHealth) : "-";
}

std::string TextOf(const Ref<Text>& text) {
    return text ? text->text : "-";
}

std::string ResultsLine(const game::Settlement& s) {
    return fmt::format("results: time={} kills={} coins={}", TextOf(s.textTime),
                       TextOf(s.textEnemy), TextOf(s.textMoney));
}

/// Runs frames until the stop condition; returns the closing line. `simulated` gets the
/// simulated seconds run.
std::string Play(AutoplaySession& session, const AutoplayOptions& o, std::ostream& out,
                 double& simulated) {
    const double dt = 1.0 / o.fps;
    const double limit = o.seconds ? *o.seconds : o.safetyCap;
    const long frames = std::lround(limit * o.fps);
    const long reportFrames = std::max(1L, std::lround(o.reportEvery * o.fps));
    for (long f = 1; f <= frames; ++f) {
        session.Frame(dt);
        simulated = double(f) * dt;
        if (f % reportFrames == 0) out << ProgressLine(session.world()) << '\n';
        if (game::Settlement* results = AutoplaySession::ResultsShown())
            return fmt::format("{} after {:.2f} simulated seconds", ResultsLine(*results),
                               double(f) * dt);
    }
    if (o.seconds) return fmt::format("stopped after {:.0f} simulated seconds", limit);
    return fmt::format("safety cap: no results screen after {:.0f} simulated seconds", limit);
}

}  // namespace

std::string ProgressLine(World& world) {
    game::GameManager* run = game::GameManager::Instance.Get();
    const PilotView view = LookAt(world);
    const double t = world.time().realTime;
    if (!run) return fmt::format("t={:.0f}s no run in this scene", t);
    return fmt::format("t={:.0f}s run clock={:.2f}s points={} round={} health={} enemies={}", t,
                       run->time, run->points, run->round, PlayerHealth(), view.enemies.size());
}

AutoplaySession::AutoplaySession(const std::string& scene, std::uint64_t seed,
                                 const std::string& weapon, bool buysUpgrades) {
    SetupWorld(world_);
    Random::InitState(seed);
    pilot_ = &Input::Of(world_).AddSource<AutoplayPilot>(world_, buysUpgrades);
    ChooseWeapon(weapon);
    SceneManager::LoadSceneNow(scene);
}

void AutoplaySession::Frame(double dt) {
    attackMode_.Apply(pilot_->pointsWithMouse());
    world_.Frame(dt);
}

game::Settlement* AutoplaySession::ResultsShown() {
    game::GUIManager* gui = game::GUIManager::Instance.Get();
    GameObject* panel = gui ? gui->SettlementScreen.Get() : nullptr;
    return panel && panel->activeInHierarchy() ? panel->GetComponent<game::Settlement>() : nullptr;
}

int RunAutoplayLines(const AutoplayOptions& o, std::ostream& out, double* simulated) {
    std::optional<AutoplaySession> session;
    try {
        session.emplace(o.scene, o.seed, o.weapon, o.buysUpgrades);
    } catch (const ContentError& e) {
        out << "cannot start: " << e.what() << '\n';
        return 2;
    }
    out << fmt::format("autoplay {} seed {}{}\n", o.scene, o.seed,
                       o.weapon.empty() ? "" : " weapon " + o.weapon);
    double seconds = 0;
    out << Play(*session, o, out, seconds) << '\n';
    if (simulated) *simulated = seconds;
    return 0;
}

int RunAutoplay(const AutoplayOptions& o, std::ostream& out) {
    const auto start = std::chrono::steady_clock::now();
    double simulated = 0;
    const int status = RunAutoplayLines(o, out, &simulated);
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (status == 0)
        out << fmt::format("wall time {:.2f} s, {:.1f} simulated seconds per wall second\n", wall,
                           wall > 0 ? simulated / wall : 0.0);
    return status;
}

}  // namespace arena::app
