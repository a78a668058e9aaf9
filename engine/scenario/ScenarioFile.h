#pragma once
// A scenario file read and checked before anything runs: its keys, its numbers within their
// bounds, and every step's kind, keys and values (a key that is a key, an axis the project
// defines, one comparison per expectation...). What only the running world can tell (whether a
// path leads somewhere) is checked when the step runs. Every fault is a ScenarioError whose
// message names the step and the key: exit status 2.
//
// Bounds: a scenario runs at most kMaxSeconds of real time and kMaxFrames frames, on frames of
// kMinDt to kMaxDt seconds; `until`, `at`, `atGame` and an advance's seconds are 0 to
// kMaxSeconds, an advance's frames 0 to kMaxFrames, and an advance that would carry the run
// past either bound is refused when it comes.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace arena {

/// A scenario that cannot be run as written.
class ScenarioError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ScenarioStep {
    const nlohmann::json* desc = nullptr;
    std::string kind;
    /// Due at this real time, or (when atGame is 0 or more) at this game time, seconds.
    double at = 0, atGame = -1;
    /// Its place in the file, for messages: "steps[3] (expect)".
    std::string where;
};

struct ScenarioFile {
    static constexpr double kMaxSeconds = 3600;
    static constexpr std::int64_t kMaxFrames = 2'000'000;
    static constexpr double kMinDt = 1e-4, kMaxDt = 1;

    std::string scene;
    std::uint64_t seed = 1;
    double dt = 1.0 / 300.0;
    double until = 0;
    std::optional<std::pair<int, int>> screen;
    std::vector<ScenarioStep> steps;

    /// Step kinds added by subsystems, with the keys each takes besides do, at and atGame.
    using CustomKinds = std::map<std::string, std::vector<std::string>>;

    /// Checks `scenario` (which must outlive the result: steps point into it). Throws
    /// ScenarioError.
    static ScenarioFile Read(const nlohmann::json& scenario, const CustomKinds& custom);
};

}  // namespace arena
