#include "app/autoplay/AutoplayRun.h"

#include "app/setup/Setup.h"
#include "app/setup/WeaponChoice.h"
#include "app/autoplay/AutoplayPilot.h"
#include "engine/content/ContentError.h"
#include "engine/content/SceneManager.h"
#include "engine/input/Input.h"
#include "game/frontend/InitializationUI.h"
#include "game/frontend/PlayerName.h"
#include "game/health/CharacterHealth.h"
#include "game/run/GUIManager.h"
#include "game/run/GameManager.h"
#include "game/run/LevelManager.h"
#include "game/run/Settlement.h"
#include "game/weapons/CharacterWeapon.h"

#include <chrono>
#include <cmath>
#include <ostream>

namespace arena::app {
namespace {

constexpr const char* kStartScreen = "StartScreen";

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

/// Says once when the chosen weapon has left the player's hand (its stock spent), so a
/// weapon's share of the run shows.
class WeaponWatch {
public:
    explicit WeaponWatch(const std::string& chosen) : chosen_(chosen) {}
    void Check(World& world, std::ostream& out) {
        if (chosen_.empty() || done_) return;
        const std::string held = HeldWeaponName();
        if (held == chosen_) seen_ = true;
        if (!seen_ || held == chosen_ || held.empty()) return;
        done_ = true;
        const game::GameManager* run = game::GameManager::Instance.Get();
        out << fmt::format("t={:.2f}s {} spent: {} from here, points={}\n", world.time().realTime,
                           chosen_, held, run ? run->points : 0);
    }

private:
    std::string chosen_;
    bool seen_ = false, done_ = false;
};

/// The lines of a run through the menus: what the menu shows when it first appears, the
/// results once, and the menu again when the pilot is back. True once it is.
class MenuReport {
public:
    bool Follow(AutoplaySession& session, const std::string& resultsLine, std::ostream& out) {
        const MenuPilot* menus = session.pilot().menus();
        if (!menuShown_ && MenuStarted()) {
            out << MenuLine() << '\n';
            menuShown_ = true;
        }
        if (!resultsLine.empty() && !resultsShown_) {
            out << resultsLine << '\n';
            resultsShown_ = true;
        }
        if (!menus || !menus->Finished(session.world())) return false;
        out << MenuLine() << '\n';
        return true;
    }

private:
    static bool MenuStarted() {
        auto menus = World::Current().FindComponents<game::InitializationUI>();
        return !menus.empty() && menus.front()->started();
    }
    bool menuShown_ = false;
    bool resultsShown_ = false;
};

/// Runs frames until the stop condition; returns the closing line. `simulated` gets the
/// simulated seconds run.
std::string Play(AutoplaySession& session, const AutoplayOptions& o, std::ostream& out,
                 double& simulated) {
    const double dt = 1.0 / o.fps;
    const double limit = o.seconds ? *o.seconds : o.safetyCap;
    const long frames = std::lround(limit * o.fps);
    const long reportFrames = std::max(1L, std::lround(o.reportEvery * o.fps));
    MenuReport menus;
    WeaponWatch watch(o.weapon);
    for (long f = 1; f <= frames; ++f) {
        session.Frame(dt);
        simulated = double(f) * dt;
        watch.Check(session.world(), out);
        const bool inRun = game::GameManager::Instance.Get();
        if (f % reportFrames == 0 && (inRun || !o.fromMenu))
            out << ProgressLine(session.world()) << '\n';
        game::Settlement* results = AutoplaySession::ResultsShown();
        std::string resultsLine = results ? fmt::format("{} after {:.2f} simulated seconds",
                                                        ResultsLine(*results), simulated)
                                          : std::string();
        if (!o.fromMenu && results) return resultsLine;
        if (o.fromMenu && menus.Follow(session, resultsLine, out))
            return fmt::format("back in the menu after {:.2f} simulated seconds", simulated);
    }
    if (o.seconds) return fmt::format("stopped after {:.0f} simulated seconds", limit);
    return fmt::format("safety cap: no results screen after {:.0f} simulated seconds", limit);
}

}  // namespace

std::string HeldWeaponName() {
    game::LevelManager* level = game::LevelManager::Instance.Get();
    game::Character* player = level ? level->playerCharacter.Get() : nullptr;
    GameObject* held = player ? player->HeldWeapon() : nullptr;
    auto* weapon = held ? held->GetComponent<game::CharacterWeapon>() : nullptr;
    return weapon ? weapon->WeaponName : "";
}

std::string ProgressLine(World& world) {
    game::GameManager* run = game::GameManager::Instance.Get();
    const PilotView view = LookAt(world);
    const double t = world.time().realTime;
    if (!run) return fmt::format("t={:.0f}s no run in this scene", t);
    return fmt::format("t={:.0f}s run clock={:.2f}s points={} round={} health={} enemies={}", t,
                       run->time, run->points, run->round, PlayerHealth(), view.enemies.size());
}

AutoplaySession::AutoplaySession(const std::string& scene, std::uint64_t seed,
                                 const std::string& weapon, bool throughMenus,
                                 bool buysUpgrades) {
    SetupWorld(world_);
    Random::InitState(seed);
    pilot_ = &Input::Of(world_).AddSource<AutoplayPilot>(world_, throughMenus, buysUpgrades);
    ChooseWeapon(weapon);
    SceneManager::LoadSceneNow(scene);
}

std::string MenuLine() {
    auto menus = World::Current().FindComponents<game::InitializationUI>();
    if (menus.empty()) return "menu: -";
    const game::InitializationUI& m = *menus.front();
    return fmt::format("menu: {} coins={} best={} best kills={} total kills={}",
                       game::PlayerName::Name.get(), TextOf(m.MoneyText), TextOf(m.ScoreText),
                       TextOf(m.BestKill), TextOf(m.TotalKill));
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
    const std::string scene = o.fromMenu ? std::string(kStartScreen) : o.scene;
    try {
        session.emplace(scene, o.seed, o.weapon, o.fromMenu, o.buysUpgrades);
    } catch (const ContentError& e) {
        out << "cannot start: " << e.what() << '\n';
        return 2;
    }
    if (o.fromMenu)
        out << fmt::format("autoplay from the start screen, seed {}\n", o.seed);
    else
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
