#pragma once
// The headless main job: load a scene (the level, unless told otherwise), run it on a fixed
// frame time and report once a simulated second what a player would see: the run clock, the
// points, the player's health and the screen shown.

#include "engine/input/InputRecording.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <iosfwd>
#include <string>

namespace arena {
class World;
}

namespace arena::app {

struct HeadlessOptions {
    std::string scene = "LevelScene_Phone";
    double seconds = 5;
    std::uint64_t seed = 1;
    /// Catalogue name of the weapon the run starts with; empty: the scene's choice.
    std::string weapon;
    /// Frames per simulated second.
    int fps = 300;
};

/// One line of the report for the world's current state: the run's view in a level, the clock
/// and object count in any other scene.
std::string DescribeRun(World& world);

/// Returns the process exit status. The run is recorded into the replays folder.
int RunHeadless(const HeadlessOptions& options, std::ostream& out);

/// The options as a replay keeps them, and back (a missing key keeps its default; a wrong one
/// throws nlohmann::json::exception).
nlohmann::json ToJson(const HeadlessOptions& options);
HeadlessOptions HeadlessOptionsFrom(const nlohmann::json& run);

/// Plays a recorded headless run back, writing its lines (the wall time aside); status 1, with
/// a line that says so, when the world parts from the recording.
int ReplayHeadless(const HeadlessOptions& options, InputRecording recording, std::ostream& out);

}  // namespace arena::app
