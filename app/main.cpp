// arena: the game. Windowed by default, on the start screen (the headless autoplay of the level
// when there is no display), headless with --headless (played by the autoplay pilot with
// --autoplay, through the menus with --from-menu), offscreen screenshots with --screenshot; the
// scenario runner is its `scenario` subcommand.

#include "app/HeadlessRun.h"
#include "app/ScreenshotRun.h"
#include "app/setup/Setup.h"
#include "app/setup/WeaponChoice.h"
#include "app/autoplay/AutoplayRun.h"
#include "app/ui/PauseMenu.h"
#include "app/window/WindowedRun.h"
#include "engine/content/AssetPaths.h"
#include "engine/core/Log.h"
#include "engine/scenario/ScenarioRunner.h"
#include "engine/storage/DataDirectory.h"

#include <CLI/CLI.hpp>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>

namespace {

/// A private data folder for a scenario, so that its saves never touch the player's record.
std::filesystem::path TemporaryDataDir() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "arena-scenario-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return {};
    return pattern;
}

int RunScenario(const std::string& file, bool quiet, const std::string& dataDir) {
    std::filesystem::path folder =
        dataDir.empty() ? TemporaryDataDir() : std::filesystem::path(dataDir);
    arena::DataDirectory::SetOverride(folder);
    if (quiet) arena::Log::SetMinimumLevel(arena::LogLevel::Warning);
    std::ostringstream lines;
    // The world as the game makes it, with its one pause menu, so scenarios reach the menu too.
    auto setup = [](arena::World& world) {
        arena::app::SetupWorld(world);
        arena::app::PauseMenu::Create(world);
    };
    int status = arena::ScenarioRunner::RunFile(file, quiet ? lines : std::cout, setup);
    if (quiet && status != 0) std::cout << lines.str();
    if (dataDir.empty()) std::filesystem::remove_all(folder);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"arena: a top-down arena action game"};
    arena::app::HeadlessOptions headless;
    std::string dataDir, assets;
    bool headlessFlag = false, autoplayFlag = false, fromMenu = false;
    double seconds = 0;
    cli.add_flag("--headless", headlessFlag, "run without a window or sound device");
    cli.add_flag("--autoplay", autoplayFlag,
                 "the autoplay pilot plays the level headless, to the results screen");
    bool noUpgrades = false;
    cli.add_flag("--no-upgrades", noUpgrades, "the autoplay pilot buys no tower upgrades");
    auto* secondsOption =
        cli.add_option("--seconds", seconds, "simulated seconds to run (headless)")
            ->check(CLI::NonNegativeNumber);
    cli.add_option("--seed", headless.seed, "random seed: equal seeds give equal runs");
    auto* sceneOption = cli.add_option("--scene", headless.scene, "scene to start in");
    auto* weaponOption =
        cli.add_option("--weapon", headless.weapon,
                       "catalogue name of the weapon the run starts with (as chosen in the menu)");
    cli.add_flag("--from-menu", fromMenu,
                 "the autoplay (or a screenshot) starts on the start screen and goes through the "
                 "menus by clicks, to the level and back to the menu after its results")
        ->excludes(sceneOption)
        ->excludes(weaponOption);
    cli.add_option("--data-dir", dataDir, "folder for the player's record and preferences");
    cli.add_option("--assets", assets, "folder of the game's data files");

    arena::app::ScreenshotOptions shot;
    auto* screenshot =
        cli.add_option("--screenshot", shot.file, "draw one frame offscreen into a PNG");
    cli.add_option("--at", shot.at, "simulated seconds before the screenshot is taken")
        ->check(CLI::NonNegativeNumber);
    cli.add_flag("--pause-menu", shot.pauseMenu, "screenshot with the pause menu open");
    cli.add_option("--width", shot.width, "screenshot width in pixels")
        ->check(CLI::Range(16, 8192));
    cli.add_option("--height", shot.height, "screenshot height in pixels")
        ->check(CLI::Range(16, 8192));

    auto* scenario = cli.add_subcommand("scenario", "run a scenario file and print its events");
    scenario->fallthrough();  // --data-dir and --assets may come before the file or after it
    std::string scenarioFile;
    bool quiet = false;
    scenario->add_option("file", scenarioFile, "scenario JSON file")->required();
    scenario->add_flag("--quiet", quiet, "print only when the scenario fails");
    CLI11_PARSE(cli, argc, argv);

    if (!assets.empty()) arena::AssetPaths::SetRoot(assets);
    if (!dataDir.empty() && !scenario->parsed()) arena::DataDirectory::SetOverride(dataDir);
    arena::app::RegisterTypes();
    if (scenario->parsed()) {
        arena::app::RegisterScreenshotStep();
        return RunScenario(scenarioFile, quiet, dataDir);
    }
    if (fromMenu && !autoplayFlag && !*screenshot) {
        std::cerr << "--from-menu goes with --autoplay or --screenshot\n";
        return 2;
    }
    if (!headless.weapon.empty())
        if (auto problem = arena::app::WeaponChoiceProblem(headless.weapon)) {
            std::cerr << "--weapon: " << *problem << '\n';
            return 2;
        }
    if (*screenshot) {
        shot.scene = headless.scene;
        shot.seed = headless.seed;
        shot.weapon = headless.weapon;
        shot.fromMenu = fromMenu;
        return arena::app::RunScreenshot(shot, std::cout);
    }
    arena::app::AutoplayOptions autoplay;
    autoplay.scene = headless.scene;
    autoplay.seed = headless.seed;
    autoplay.weapon = headless.weapon;
    autoplay.fromMenu = fromMenu;
    autoplay.buysUpgrades = !noUpgrades;
    if (secondsOption->count()) autoplay.seconds = headless.seconds = seconds;
    if (!headlessFlag && !autoplayFlag) {  // the pilot plays headless only
        // A player starts on the start screen; --scene opens any scene directly, and --weapon
        // goes straight to the level with that weapon, as if chosen in the menu.
        arena::app::WindowOptions window;
        if (sceneOption->count() || !headless.weapon.empty()) window.scene = headless.scene;
        window.seed = headless.seed;
        window.weapon = headless.weapon;
        int status = arena::app::RunWindowed(window);
        if (status >= 0) return status;
        std::cout << "no display: the autoplay plays the level headless instead\n";
        autoplayFlag = true;
    }
    if (autoplayFlag) return arena::app::RunAutoplay(autoplay, std::cout);
    return arena::app::RunHeadless(headless, std::cout);
}
