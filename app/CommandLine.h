#pragma once
// The game's command line, read and checked before anything runs: every value in its range,
// every option with the mode it belongs to, nothing ignored.
//
//   arena [--scene NAME] [--seed N] [--weapon NAME]                   the window
//   arena --headless [--seconds S] ...  /  arena --autoplay [--from-menu] [--seconds S] ...
//   arena --screenshot FILE.png [--at S] [--width W] [--height H] [--pause-menu] ...
//   arena scenario FILE.json [--quiet]                       (the file gives scene and seed)
//   arena --replay FILE [--headless]               (the file gives scene, seed and settings)
//   arena sim ... / arena sim merge ... / arena sim one ...   (the balancing lab)
//   --data-dir DIR and --assets DIR go with every mode.
//
// A usage error exits with kUsageStatus and one line on the error stream that names the option.

#include "app/HeadlessRun.h"
#include "app/ReplayRun.h"
#include "app/ScreenshotRun.h"
#include "app/autoplay/AutoplayRun.h"
#include "app/sim/SimCommandLine.h"
#include "app/window/WindowedRun.h"

#include <optional>
#include <string>

namespace arena::app {

/// The exit status of every usage error (and of data the game cannot start with).
inline constexpr int kUsageStatus = 2;
/// Longest simulated run the command line asks for, seconds: an hour.
inline constexpr double kMaxSimulatedSeconds = 3600;
/// Seeds run from 0 to this.
inline constexpr std::uint64_t kMaxSeed = 4294967295u;

struct CommandLine {
    enum class Mode { Window, Headless, Autoplay, Screenshot, Scenario, Replay, Sim };
    Mode mode = Mode::Window;
    HeadlessOptions headless;
    AutoplayOptions autoplay;
    ScreenshotOptions screenshot;
    WindowOptions window;
    ReplayOptions replay;
    std::string scenarioFile;
    /// The balancing lab (`arena sim ...`, see SimCommandLine.h).
    SimCommand sim;
    bool quiet = false;
    /// Empty when not given.
    std::string dataDir, assets;
};

/// A command line to run, or the status to exit with at once and what to print: help on the
/// output stream with status 0, a usage error on the error stream with kUsageStatus.
struct ParsedCommandLine {
    std::optional<CommandLine> line;
    int status = 0;
    std::string out, err;
};

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv);

}  // namespace arena::app
