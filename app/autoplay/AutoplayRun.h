#pragma once
// The headless autoplay: load the level, let the AutoplayPilot play it on a fixed frame time,
// and report what a spectator would follow: every 10 simulated seconds the run clock, the points,
// the round, the player's health and the enemies alive; at the end the results screen's time,
// kills and coins. Every line but the last depends only on the seed and the options, so two runs
// with the same seed print the same lines; the last gives the wall time.
//
// From the menus, the pilot starts on the start screen instead and goes through it and the
// main menu by clicks; the run ends back in the menu after the results, and the report adds
// what the menu shows before and after the run (name, coins, best run, kills).

#include "app/input/PointerAttackMode.h"
#include "engine/core/World.h"
#include "engine/input/InputRecording.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

namespace arena {
class InputPlayback;
}

namespace arena::game {
class Settlement;
}

namespace arena::app {

class AutoplayPilot;

/// A scene played by the pilot: the world, the pilot feeding its input, and the attack stick
/// kept in the mode of the pilot's pointer, as the window keeps it in the player's.
class AutoplaySession {
public:
    /// Loads `scene` with the game's random numbers seeded by `seed`, the run armed with the
    /// catalogue weapon `weapon` (empty: the scene's choice); throws ContentError when the scene
    /// or the weapon cannot be loaded. `throughMenus`: the pilot goes by the menus (see above);
    /// `buysUpgrades` false keeps it off the upgrade screen.
    AutoplaySession(const std::string& scene, std::uint64_t seed, const std::string& weapon = {},
                    bool throughMenus = false, bool buysUpgrades = true);
    /// Makes `world` as a session does before its input source goes in: systems, seed,
    /// weapon, scene (throws ContentError).
    static void Prepare(World& world, const std::string& scene, std::uint64_t seed,
                        const std::string& weapon);
    /// The same scene played back from a recording of the pilot instead.
    AutoplaySession(const std::string& scene, std::uint64_t seed, const std::string& weapon,
                    InputRecording replay);
    World& world() { return world_; }
    /// The pilot; only a session that plays back has none.
    const AutoplayPilot& pilot() const { return *pilot_; }
    /// The playback, in a session that plays back; else null.
    const InputPlayback* playback() const { return playback_; }

    /// One frame of `dt` real seconds.
    void Frame(double dt);
    /// The results screen's panel while it shows, else null.
    static game::Settlement* ResultsShown();

private:
    World world_;
    const AutoplayPilot* pilot_ = nullptr;
    const InputPlayback* playback_ = nullptr;
    PointerAttackMode attackMode_;
};

struct AutoplayOptions {
    std::string scene = "LevelScene_Phone";
    /// Start on the start screen and go through the menus by clicks (`scene` is not used).
    bool fromMenu = false;
    /// Simulated seconds to play; without, until the results screen (or the safety cap).
    std::optional<double> seconds;
    std::uint64_t seed = 1;
    /// Catalogue name of the weapon the run starts with; empty: the scene's choice.
    std::string weapon;
    /// The pilot buys tower upgrades when its stock pays for them.
    bool buysUpgrades = true;
    /// Frames per simulated second.
    int fps = 300;
    /// Simulated seconds after which a run that has not reached the results screen is stopped.
    double safetyCap = 30 * 60;
    /// Simulated seconds between two progress lines.
    double reportEvery = 10;
};

/// The options as a replay keeps them, and back (a missing key keeps its default; a wrong one
/// throws nlohmann::json::exception).
nlohmann::json ToJson(const AutoplayOptions& options);
AutoplayOptions AutoplayOptionsFrom(const nlohmann::json& run);

/// The catalogue name of the weapon in the player's hand, or "" when there is none.
std::string HeldWeaponName();
/// One progress line for the world's current state.
std::string ProgressLine(World& world);
/// What the main menu shows, one line: name, coins, best run, best kills, kill total.
std::string MenuLine();

/// Plays the scene with the pilot; returns the process exit status (0, or 2 when the scene
/// cannot be loaded). The wall time goes in the last line.
int RunAutoplay(const AutoplayOptions& options, std::ostream& out);

/// The same run writing only the lines that depend on the seed (for comparing runs);
/// `simulated`, when given, gets the simulated seconds run. The run is recorded into the
/// replays folder (`replayFile`, when given, gets the file; empty when it was not written).
int RunAutoplayLines(const AutoplayOptions& options, std::ostream& out,
                     double* simulated = nullptr, std::string* replayFile = nullptr);

/// Plays a recorded autoplay back, writing the lines the run wrote; status 1, with a line that
/// says so, when the world parts from the recording (a state hash or the end differs).
int ReplayAutoplayLines(const AutoplayOptions& options, InputRecording recording,
                        std::ostream& out, double* simulated = nullptr);

}  // namespace arena::app
