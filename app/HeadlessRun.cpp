/*
 * Loads a scene into a fresh World, steps it with a fixed frame time and writes a status line for
 * each simulated second. RunHeadless and ReplayHeadless share Load and Play and differ in their
 * input: the first records the run as it goes, the second feeds a recording back in and asks at
 * the end whether the world went the same way. Both set up the world, seed Random and then load,
 * in that order. A change to the order in one has to be made in the other, or replays part from
 * their runs.
 */
#include "app/HeadlessRun.h"

#include "app/setup/Setup.h"
#include "app/setup/WeaponChoice.h"
#include "engine/content/ContentError.h"
#include "engine/content/SceneManager.h"
#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/input/InputPlayback.h"
#include "engine/replay/ReplayRecorder.h"
#include "game/health/CharacterHealth.h"
#include "game/run/GUIManager.h"
#include "game/run/GameManager.h"
#include "game/run/LevelManager.h"

#include <chrono>
#include <ostream>

namespace arena::app {
namespace {

// Objects that are inactive, or sit under an inactive parent, are left out of the count.
int CountObjects(World& world) {
    int n = 0;
    world.ForEachObject([&](GameObject& g) { n += g.activeInHierarchy(); });
    return n;
}

// A missing panel counts as not shown.
bool Shown(const Ref<GameObject>& panel) {
    return panel && panel->activeInHierarchy();
}

/// The screen a player would be looking at.
std::string ScreenShown() {
    // The order is a precedence: with several panels open the results win, and a pause is reported
    // when none of these panels is up.
    if (game::GUIManager* gui = game::GUIManager::Instance.Get()) {
        if (Shown(gui->SettlementScreen)) return "results";
        if (Shown(gui->RevivalScreen)) return "revival";
        if (Shown(gui->UpgradeScreen)) return "upgrade";
    }
    if (game::GameManager::Instance && game::GameManager::Instance->isPause) return "paused";
    return "running";
}

// Each link from level to player to health may be missing; the report then shows "-".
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

namespace {

/// Loads the scene into `world`, or says why it cannot; true when loaded.
bool Load(World& world, const HeadlessOptions& o, std::ostream& out) {
    // The weapon is chosen first so that the choice is in place when the scene loads. Exceptions
    // other than ContentError pass on to the caller.
    try {
        ChooseWeapon(o.weapon);
        SceneManager::LoadSceneNow(o.scene);
    } catch (const ContentError& e) {
        out << "cannot start: " << e.what() << '\n';
        return false;
    }
    out << "scene " << o.scene << ": " << CountObjects(world) << " objects\n";
    return true;
}

/// Runs the frames, a line each simulated second; `recorder` saves the run as it goes.
void Play(World& world, const HeadlessOptions& o, std::ostream& out, ReplayRecorder* recorder) {
    const double dt = 1.0 / o.fps;
    // Adding 0.5 rounds to the nearest frame, so a product just short of a whole number does not
    // lose one. 5 seconds at 300 frames give 1500 frames; 0.009 seconds give 2.7, which becomes 3.
    const int frames = int(o.seconds * o.fps + 0.5);
    for (int f = 1; f <= frames; ++f) {
        world.Frame(dt);
        if (recorder) recorder->AfterFrame();
        // Counting from 1 puts the line at the end of a second, after frames 300, 600 and so on. A
        // run of half a second prints none.
        if (f % o.fps == 0) out << DescribeRun(world) << '\n';
    }
}

}  // namespace

// HeadlessOptionsFrom reads the same keys, and StartOf in the replay code reads scene, seed and
// weapon, so a renamed key must change in all of them.
nlohmann::json ToJson(const HeadlessOptions& o) {
    return {{"scene", o.scene}, {"seed", o.seed}, {"weapon", o.weapon},
            {"seconds", o.seconds}, {"fps", o.fps}};
}

HeadlessOptions HeadlessOptionsFrom(const nlohmann::json& j) {
    HeadlessOptions o;
    o.scene = j.value("scene", o.scene);
    o.seed = j.value("seed", o.seed);
    o.weapon = j.value("weapon", o.weapon);
    o.seconds = j.value("seconds", o.seconds);
    o.fps = j.value("fps", o.fps);
    return o;
}

int RunHeadless(const HeadlessOptions& o, std::ostream& out) {
    World world;
    SetupWorld(world);
    Random::InitState(o.seed);
    ReplayRecorder recorder("headless", ToJson(o), RunDataFiles());  // before the record is read
    if (!Load(world, o, out)) return 2;
    // Recording starts once the scene is loaded, so the first recorded frame is the first one
    // played.
    recorder.Start(world);
    // The clock covers the frames alone, without set-up and loading.
    auto start = std::chrono::steady_clock::now();
    Play(world, o, out, &recorder);
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    recorder.Finish();
    out << fmt::format("ran {:.1f} simulated seconds in {:.3f} s of wall time\n", o.seconds, wall);
    return 0;
}

int ReplayHeadless(const HeadlessOptions& o, InputRecording recording, std::ostream& out) {
    World world;
    SetupWorld(world);
    Random::InitState(o.seed);
    auto& playback = Input::Of(world).AddSource<InputPlayback>(std::move(recording));
    if (!Load(world, o, out)) return 2;
    // No recorder: playing a run back does not record it again.
    Play(world, o, out, nullptr);
    out << fmt::format("ran {:.1f} simulated seconds\n", o.seconds);
    // Empty text means the world matched the recording to the end.
    const std::string parted = Replay::Parted(playback);
    if (parted.empty()) return 0;
    out << parted << '\n';
    return 1;
}

}  // namespace arena::app
