/*
 * Drives a world frame by frame with the pilot or a recording as its input, and turns what happens
 * into text lines and an exit status. RunAutoplayLines and ReplayAutoplayLines each open a
 * session, write the opening line and hand over to the one Play loop, so a live run and its
 * playback report through the same code. Play steps the session, lets the weapon and menu watchers
 * look at the result, and returns the closing line for its caller to write. Scene objects are
 * looked up anew through the managers' instances at each use, because scenes change during a run
 * through the menus. The session must be built before recording starts, and the options pass
 * through JSON so that a replay can be set up like its run.
 */
#include "app/autoplay/AutoplayRun.h"

#include "app/setup/Setup.h"
#include "app/setup/WeaponChoice.h"
#include "app/autoplay/AutoplayPilot.h"
#include "engine/content/ContentError.h"
#include "engine/content/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputPlayback.h"
#include "engine/replay/ReplayRecorder.h"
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

// Gives "-" as soon as the level, the player or the health component is absent, so a progress line
// can be written at any moment of a run.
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
    // An empty name switches the watch off, since there is then no chosen weapon to lose.
    explicit WeaponWatch(const std::string& chosen) : chosen_(chosen) {}
    void Check(World& world, std::ostream& out) {
        if (chosen_.empty() || done_) return;
        const std::string held = HeldWeaponName();
        // The change counts only after the chosen weapon has been in the hand once; whatever is
        // held before that is ignored.
        if (held == chosen_) seen_ = true;
        // An empty hand is not reported either: the watch waits for the next weapon, so that the
        // line can name it. With A chosen, the hands A, none, B over successive frames give one
        // line, at B.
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
    // Call it once per frame after the frame has run. An empty `resultsLine` means the results
    // screen is not showing; the panel may stay up for many frames, so flags keep each line to one
    // appearance.
    bool Follow(AutoplaySession& session, const std::string& resultsLine, std::ostream& out) {
        if (!menuShown_ && MenuStarted()) {
            out << MenuLine() << '\n';
            menuShown_ = true;
        }
        if (!resultsLine.empty() && !resultsShown_) {
            out << resultsLine << '\n';
            resultsShown_ = true;
        }
        if (!Finished(session)) return false;
        out << MenuLine() << '\n';
        return true;
    }

private:
    /// Back in the menu after the results: as the pilot sees it, or, played back, as the
    /// lines saw it.
    bool Finished(AutoplaySession& session) const {
        // A playback session has no pilot to ask, so this must return before pilot() is reached.
        // The menu is also up before the level, hence the demand that the results were shown
        // first; Follow sets that flag before it calls here.
        if (session.playback()) return resultsShown_ && MenuStarted();
        const MenuPilot* menus = session.pilot().menus();
        return menus && menus->Finished(session.world());
    }
    static bool MenuStarted() {
        auto menus = World::Current().FindComponents<game::InitializationUI>();
        return !menus.empty() && menus.front()->started();
    }
    bool menuShown_ = false;
    bool resultsShown_ = false;
};

/// Runs frames until the stop condition; returns the closing line. `simulated` gets the
/// simulated seconds run. A recorder, when given, saves the run as it goes.
std::string Play(AutoplaySession& session, const AutoplayOptions& o, std::ostream& out,
                 double& simulated, ReplayRecorder* recorder = nullptr) {
    // The loop counts whole frames, not seconds. At the default 300 frames per second the
    // 1800-second cap is 540000 frames, and a report every 10 seconds falls on each 3000th frame.
    const double dt = 1.0 / o.fps;
    const double limit = o.seconds ? *o.seconds : o.safetyCap;
    const long frames = std::lround(limit * o.fps);
    // At least 1, because the loop takes the frame number modulo this value and a very short
    // interval would round to 0.
    const long reportFrames = std::max(1L, std::lround(o.reportEvery * o.fps));
    MenuReport menus;
    WeaponWatch watch(o.weapon);
    for (long f = 1; f <= frames; ++f) {
        // An empty closing line tells the caller that the recording ran out before a stop
        // condition was met; ReplayAutoplayLines relies on this.
        if (session.playback() && session.playback()->finished()) return {};
        session.Frame(dt);
        if (recorder) recorder->AfterFrame();
        // Multiplied out from the frame number, not summed, so rounding errors do not pile up over
        // a long run. It is set only inside the loop, so callers start it at 0.
        simulated = double(f) * dt;
        watch.Check(session.world(), out);
        const bool inRun = game::GameManager::Instance.Get();
        // In a run through the menus, progress lines are left out while no GameManager exists.
        if (f % reportFrames == 0 && (inRun || !o.fromMenu))
            out << ProgressLine(session.world()) << '\n';
        game::Settlement* results = AutoplaySession::ResultsShown();
        std::string resultsLine = results ? fmt::format("{} after {:.2f} simulated seconds",
                                                        ResultsLine(*results), simulated)
                                          : std::string();
        // Without menus the results screen ends the run, even when a fixed number of seconds was
        // asked for and has not passed.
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
    // The order matters: the seed is set before the scene loads, so random draws made while
    // loading follow from it, and the weapon is chosen before the load as well.
    SetupWorld(world_);
    Random::InitState(seed);
    pilot_ = &Input::Of(world_).AddSource<AutoplayPilot>(world_, throughMenus, buysUpgrades);
    ChooseWeapon(weapon);
    SceneManager::LoadSceneNow(scene);
}

AutoplaySession::AutoplaySession(const std::string& scene, std::uint64_t seed,
                                 const std::string& weapon, InputRecording replay) {
    // The playback source goes in only after the scene is loaded, whereas the pilot is added
    // before; seed, weapon and load keep the same order in both.
    Prepare(world_, scene, seed, weapon);
    playback_ = &Input::Of(world_).AddSource<InputPlayback>(std::move(replay));
}

void AutoplaySession::Prepare(World& world, const std::string& scene, std::uint64_t seed,
                              const std::string& weapon) {
    SetupWorld(world);
    Random::InitState(seed);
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
    // Applied before the world's frame, so the stick is already in the mode that matches the
    // pending input when the frame runs.
    attackMode_.Apply(!Input::Of(world_).pending().fingerPointer);
    world_.Frame(dt);
}

game::Settlement* AutoplaySession::ResultsShown() {
    game::GUIManager* gui = game::GUIManager::Instance.Get();
    GameObject* panel = gui ? gui->SettlementScreen.Get() : nullptr;
    return panel && panel->activeInHierarchy() ? panel->GetComponent<game::Settlement>() : nullptr;
}

namespace {

/// The run's first line.
std::string OpeningLine(const AutoplayOptions& o) {
    if (o.fromMenu) return fmt::format("autoplay from the start screen, seed {}", o.seed);
    return fmt::format("autoplay {} seed {}{}", o.scene, o.seed,
                       o.weapon.empty() ? "" : " weapon " + o.weapon);
}

/// Makes the session (`make`), or says why it cannot start; true when it is made.
template <class Make>
bool Open(std::ostream& out, Make&& make) {
    // Only ContentError becomes a message; another exception passes through to the caller.
    try {
        make();
        return true;
    } catch (const ContentError& e) {
        out << "cannot start: " << e.what() << '\n';
        return false;
    }
}

}  // namespace

nlohmann::json ToJson(const AutoplayOptions& o) {
    // "scene" is the scene loaded first and "levelScene" the option itself. With `fromMenu` and
    // the default scene they are StartScreen and LevelScene_Phone; AutoplayOptionsFrom reads back
    // only "levelScene" and "fromMenu", from which the first scene follows again.
    nlohmann::json j = {{"scene", o.fromMenu ? std::string(kStartScreen) : o.scene},
                        {"levelScene", o.scene},     {"fromMenu", o.fromMenu},
                        {"seed", o.seed},            {"weapon", o.weapon},
                        {"buysUpgrades", o.buysUpgrades}, {"fps", o.fps},
                        {"safetyCap", o.safetyCap},  {"reportEvery", o.reportEvery}};
    j["seconds"] = o.seconds ? nlohmann::json(*o.seconds) : nlohmann::json(nullptr);
    return j;
}

AutoplayOptions AutoplayOptionsFrom(const nlohmann::json& j) {
    AutoplayOptions o;
    o.scene = j.value("levelScene", o.scene);
    o.fromMenu = j.value("fromMenu", o.fromMenu);
    o.seed = j.value("seed", o.seed);
    o.weapon = j.value("weapon", o.weapon);
    o.buysUpgrades = j.value("buysUpgrades", o.buysUpgrades);
    o.fps = j.value("fps", o.fps);
    o.safetyCap = j.value("safetyCap", o.safetyCap);
    o.reportEvery = j.value("reportEvery", o.reportEvery);
    // Null stands for no time limit and has to be tested for, since get<double>() throws on it.
    if (j.contains("seconds") && !j["seconds"].is_null()) o.seconds = j["seconds"].get<double>();
    return o;
}

int RunAutoplayLines(const AutoplayOptions& o, std::ostream& out, double* simulated,
                     std::string* replayFile) {
    // Left empty here so that the constructor runs inside Open, where its ContentError is caught.
    std::optional<AutoplaySession> session;
    ReplayRecorder recorder("autoplay", ToJson(o), RunDataFiles());  // before the record is read
    const std::string scene = o.fromMenu ? std::string(kStartScreen) : o.scene;
    if (!Open(out, [&] { session.emplace(scene, o.seed, o.weapon, o.fromMenu, o.buysUpgrades); }))
        return 2;
    recorder.Start(session->world());
    out << OpeningLine(o) << '\n';
    double seconds = 0;
    // Play writes its own lines to `out` while it runs; the returned closing line is inserted
    // after them.
    out << Play(*session, o, out, seconds, &recorder) << '\n';
    const std::filesystem::path file = recorder.Finish();
    if (replayFile) *replayFile = file.string();
    if (simulated) *simulated = seconds;
    return 0;
}

int ReplayAutoplayLines(const AutoplayOptions& o, InputRecording recording, std::ostream& out,
                        double* simulated) {
    std::optional<AutoplaySession> session;
    const std::string scene = o.fromMenu ? std::string(kStartScreen) : o.scene;
    if (!Open(out, [&] { session.emplace(scene, o.seed, o.weapon, std::move(recording)); }))
        return 2;
    out << OpeningLine(o) << '\n';
    double seconds = 0;
    const std::string closing = Play(*session, o, out, seconds);
    if (!closing.empty()) out << closing << '\n';
    if (simulated) *simulated = seconds;
    std::string parted = Replay::Parted(*session->playback());
    // A difference already found takes precedence; this message is for a recording that matched as
    // far as it went but stopped short.
    if (parted.empty() && closing.empty())
        parted = "回放的錄製在對局結束前就完了 / the recording ended before its run did";
    if (parted.empty()) return 0;
    out << parted << '\n';
    return 1;
}

int RunAutoplay(const AutoplayOptions& o, std::ostream& out) {
    const auto start = std::chrono::steady_clock::now();
    double simulated = 0;
    const int status = RunAutoplayLines(o, out, &simulated);
    // Covers loading the scene and finishing the recording as well as the frames, so the rate
    // below is that of the whole call.
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (status == 0)
        out << fmt::format("wall time {:.2f} s, {:.1f} simulated seconds per wall second\n", wall,
                           wall > 0 ? simulated / wall : 0.0);
    return status;
}

}  // namespace arena::app
