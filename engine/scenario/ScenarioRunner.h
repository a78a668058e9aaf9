#pragma once
// Scenario files: a scene, a fixed frame time and timed steps, printed as one JSON line each.
//
// { "scene": "Sandbox", "seed": 7, "dt": 0.0033333, "until": 2.0,
//   "steps": [ { "at": 0.5, "do": "key_down", "key": "Escape" },
//              { "atGame": 1.2, "do": "expect", "path": "GameManager.time", "near": 1.2,
//              "tolerance": 0.01 } ] }
//
// Steps run in file order as soon as they are due: `at` seconds of real time since the start, or
// `atGame` seconds of game time. Steps at 0 run after the scene is created and before its first
// frame. Kinds: key_down, key_up (key), axis (name, value; null releases), mouse (x, y, button,
// state down/up/move), click (path), call (path to Type.Op, args), set (path, value), expect
// (path or count {name|tag}; equals, near with tolerance, less, greater), snapshot (paths),
// advance (seconds or frames: run them now), ad (outcome completed/skipped/failed of the next
// advertisement shown, placement, error; see EngineSetup.cpp). "screen": [width, height] sets the window size in
// pixels the widgets lay out for (1280 x 720 unless given). Exit status: 0 all expectations
// held, 1 an expectation failed or never ran before `until`, 2 the file, a step or a path is
// wrong (ScenarioFile checks the file and the bounds on a scenario's length before it runs).

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

namespace arena {

class World;
class PathQuery;

class ScenarioRunner {
public:
    /// Sets up a fresh world's systems and types before the scene loads (the app's setup).
    using WorldSetup = std::function<void(World&)>;
    /// A step kind added by a subsystem ("click" comes from the widgets). Returns an error
    /// text, empty when the step worked.
    using StepHandler = std::function<std::string(World&, const nlohmann::json& step)>;

    /// Adds a step kind that takes `keys` (besides do, at and atGame); a step of that kind with
    /// any other key is refused before the scenario runs.
    static void RegisterStep(const std::string& kind, std::vector<std::string> keys,
                             StepHandler handler);

    /// Runs a scenario file and returns its exit status; lines go to `out`.
    static int RunFile(const std::filesystem::path& file, std::ostream& out,
                       const WorldSetup& setup);
    /// Runs a parsed scenario; `name` is used in messages.
    static int Run(const nlohmann::json& scenario, const std::string& name, std::ostream& out,
                   const WorldSetup& setup);

    /// A registered step kind: the keys it takes and what carries it out.
    struct Kind {
        std::vector<std::string> keys;
        StepHandler handler;
    };

private:
    static std::map<std::string, Kind>& Kinds();
};

}  // namespace arena
