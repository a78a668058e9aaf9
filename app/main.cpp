// arena: the game. Windowed by default, on the start screen (the headless autoplay of the level
// when there is no display), headless with --headless (played by the autoplay pilot with
// --autoplay, through the menus with --from-menu), offscreen screenshots with --screenshot, a
// recorded run played again with --replay; the scenario runner is its `scenario` subcommand. The command line itself is CommandLine.h.
//
// Exit status: 0 done; 1 a scenario's expectation failed; 2 a usage error, or data (assets, a
// scenario file) the game cannot start or run with.

#include "app/CommandLine.h"
#include "app/setup/Setup.h"
#include "app/setup/WeaponChoice.h"
#include "app/ui/PauseMenu.h"
#include "engine/content/AssetPaths.h"
#include "engine/content/ContentError.h"
#include "engine/core/Log.h"
#include "engine/scenario/ScenarioRunner.h"
#include "engine/storage/DataDirectory.h"

#include <nlohmann/json.hpp>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <system_error>

namespace {

using arena::app::CommandLine;
using arena::app::kUsageStatus;

/// A private data folder for a scenario, so that its saves never touch the player's record;
/// empty when none can be made (and then the scenario does not run: never the player's own).
std::filesystem::path TemporaryDataDir() {
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) return {};
    std::string pattern = (base / "arena-scenario-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return {};
    return pattern;
}

int RunScenario(const CommandLine& line) {
    const bool own = line.dataDir.empty();
    const std::filesystem::path folder = own ? TemporaryDataDir() : std::filesystem::path(line.dataDir);
    if (folder.empty()) {
        std::cout << nlohmann::json{{"error", "cannot make a private data folder for the scenario "
                                              "under the temporary folder; give one with --data-dir"},
                                    {"status", kUsageStatus}}
                         .dump()
                  << '\n';
        return kUsageStatus;
    }
    arena::DataDirectory::SetOverride(folder);
    if (line.quiet) arena::Log::SetMinimumLevel(arena::LogLevel::Warning);
    arena::app::RegisterScreenshotStep();
    std::ostringstream lines;
    // The world as the game makes it, with its one pause menu, so scenarios reach the menu too.
    auto setup = [](arena::World& world) {
        arena::app::SetupWorld(world);
        arena::app::PauseMenu::Create(world);
    };
    const int status =
        arena::ScenarioRunner::RunFile(line.scenarioFile, line.quiet ? lines : std::cout, setup);
    if (line.quiet && status != 0) std::cout << lines.str();
    if (own) std::filesystem::remove_all(folder);
    return status;
}

int Run(const CommandLine& line) {
    using Mode = CommandLine::Mode;
    if (line.mode == Mode::Scenario) return RunScenario(line);
    if (line.mode == Mode::Sim) return arena::app::RunSimCommand(line.sim, std::cout, std::cerr);
    const std::string& weapon = line.headless.weapon;
    if (!weapon.empty())
        if (auto problem = arena::app::WeaponChoiceProblem(weapon)) {
            std::cerr << "--weapon: " << *problem << '\n';
            return kUsageStatus;
        }
    if (line.mode == Mode::Screenshot) return arena::app::RunScreenshot(line.screenshot, std::cout);
    if (line.mode == Mode::Replay) return arena::app::RunReplay(line.replay, std::cout, std::cerr);
    if (line.mode == Mode::Window) {  // the pilot plays headless only
        const int status = arena::app::RunWindowed(line.window);
        if (status >= 0) return status;
        std::cout << "no display: the autoplay plays the level headless instead\n";
    }
    if (line.mode != Mode::Headless) return arena::app::RunAutoplay(line.autoplay, std::cout);
    return arena::app::RunHeadless(line.headless, std::cout);
}

}  // namespace

int main(int argc, char** argv) {
    const arena::app::ParsedCommandLine parsed = arena::app::ParseCommandLine(argc, argv);
    std::cout << parsed.out;
    std::cerr << parsed.err;
    if (!parsed.line) return parsed.status;
    const CommandLine& line = *parsed.line;
    if (!line.assets.empty()) arena::AssetPaths::SetRoot(line.assets);
    if (!line.dataDir.empty() && line.mode != CommandLine::Mode::Scenario)
        arena::DataDirectory::SetOverride(line.dataDir);
    try {
        arena::app::RegisterTypes();
        return Run(line);
    } catch (const arena::ContentError& e) {  // project settings, a catalogue, a scene
        std::cout << "cannot start: " << e.what() << '\n';
        return kUsageStatus;
    }
}
