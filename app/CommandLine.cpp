/*
 * Turns argc and argv into a ParsedCommandLine in three stages. The CLI library parses into the
 * members of Parser and checks values one at a time, Problem judges combinations of options, and
 * Fill copies the shared values into the option structs of the modes and picks the mode. The order
 * matters: Fill converts the seed text without a check of its own and relies on the earlier stages
 * having passed. Whichever stage refuses the input leaves `line` empty and hands back status and
 * text, so printing and exiting are left to the caller.
 */
#include "app/CommandLine.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <cerrno>
#include <cstdlib>
#include <sstream>

namespace arena::app {
namespace {

// A number of simulated seconds: finite, from 0 to kMaxSimulatedSeconds.
CLI::Validator Seconds() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            // strtod leaves `end` at the first character it did not use, so "12x" stops at the x
            // and is refused. It sets errno on a range error but does not clear it on success,
            // hence the reset before the call.
            char* end = nullptr;
            errno = 0;
            const double v = std::strtod(text.c_str(), &end);
            // Empty text needs its own test, because strtod then uses nothing and *end is already
            // '\0'. The comparisons are negated so that "nan", which strtod accepts, is refused:
            // both v >= 0 and v <= kMaxSimulatedSeconds are false for it. "1e999" is caught by
            // ERANGE.
            if (text.empty() || *end != '\0' || errno == ERANGE || !(v >= 0) ||
                !(v <= kMaxSimulatedSeconds))
                return fmt::format("'{}' is not a number of seconds from 0 to {}", text,
                                   kMaxSimulatedSeconds);
            return "";
        },
        "SECONDS (0 to 3600)");
}

// A seed: a whole number from 0 to kMaxSeed, written in digits.
CLI::Validator Seed() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            // Ten digits is the length of kMaxSeed, so the largest text let through, 9999999999,
            // still fits 64 bits and stoull cannot throw. Allowing digits alone also keeps out
            // "-1", which stoull would accept and wrap around. Leading zeros count towards the
            // ten.
            const bool digits = !text.empty() && text.size() <= 10 &&
                                text.find_first_not_of("0123456789") == std::string::npos;
            // The digit test must come first: stoull throws on text that does not start with a
            // number.
            if (!digits || std::stoull(text) > kMaxSeed)
                return fmt::format("'{}' is not a seed: a whole number from 0 to {}", text,
                                   kMaxSeed);
            return "";
        },
        "N (0 to 4294967295)");
}

// Refuses empty text because an empty dataDir or assets means "not given" in CommandLine. Whether
// the folder exists is not checked here.
CLI::Validator Folder() {
    return CLI::Validator(
        [](std::string& text) -> std::string { return text.empty() ? "needs a folder" : ""; },
        "DIR");
}

// Everything the parser fills in; the checks that span options come after parsing.
struct Parser {
    // The options added below hold references to the members of this struct, so the object has to
    // stay in place until parsing is over.
    CLI::App cli{"arena: a top-down arena action game"};
    CommandLine line;
    bool headless = false, autoplay = false, fromMenu = false, noUpgrades = false;
    // Kept as text so that Seed sees what was typed; Fill converts it. Validators run on values
    // that were given, so this default has to be a valid seed by itself.
    std::string seed = "1";
    // Not the default length of a run: Fill copies it when --seconds was given and otherwise
    // leaves each mode its own default, 5 seconds for a headless run.
    double seconds = 0;
    // Owned by `cli`, and kept so that Problem and Fill can ask whether an option was given. The
    // value cannot tell: --scene may name the default scene.
    CLI::Option *noUpgradesFlag, *secondsOption, *sceneOption, *weaponOption, *seedOption,
        *screenshot, *replay;
    CLI::App* scenario;
    // Declared after `cli` because it is built on it, and members are constructed in order of
    // declaration.
    SimCommandParser sim{cli};

    Parser() {
        auto* headlessFlag =
            cli.add_flag("--headless", headless, "run without a window or sound device");
        auto* autoplayFlag =
            cli.add_flag("--autoplay", autoplay,
                         "the autoplay pilot plays the level headless, to the results screen");
        noUpgradesFlag =
            cli.add_flag("--no-upgrades", noUpgrades, "the autoplay pilot buys no tower upgrades");
        secondsOption = cli.add_option("--seconds", seconds, "simulated seconds to run (headless)")
                            ->check(Seconds());
        seedOption = cli.add_option("--seed", seed, "random seed: equal seeds give equal runs")
                         ->check(Seed());
        sceneOption = cli.add_option("--scene", line.headless.scene, "scene to start in");
        weaponOption = cli.add_option(
            "--weapon", line.headless.weapon,
            "catalogue name of the weapon the run starts with (as chosen in the menu)");
        // The excluded options are passed as pointers, so --scene and --weapon must have been
        // added before this.
        cli.add_flag(
               "--from-menu", fromMenu,
               "the autoplay (or a screenshot) starts on the start screen and goes through the "
               "menus by clicks, to the level and back to the menu after its results")
            ->excludes(sceneOption)
            ->excludes(weaponOption);
        cli.add_option("--data-dir", line.dataDir, "folder for the player's record and preferences")
            ->check(Folder());
        cli.add_option("--assets", line.assets, "folder of the game's data files")->check(Folder());
        replay = cli.add_option("--replay", line.replay.file,
                                "play a recorded run again (in the window, or with --headless)")
                     ->check(CLI::ExistingFile);
        // Comes after --seconds is added, since AddScreenshot excludes secondsOption.
        AddScreenshot(*headlessFlag, *autoplayFlag);
        AddScenario();
    }

    // Ties the picture options together inside the parser: --screenshot shuts out the modes that
    // run without drawing, and the options below need it, so "--at 3" alone is already a parse
    // error.
    void AddScreenshot(CLI::Option& headlessFlag, CLI::Option& autoplayFlag) {
        ScreenshotOptions& shot = line.screenshot;
        screenshot =
            cli.add_option("--screenshot", shot.file, "draw one frame offscreen into a PNG")
                ->excludes(&headlessFlag)
                ->excludes(&autoplayFlag)
                ->excludes(secondsOption);
        cli.add_option("--at", shot.at, "simulated seconds before the screenshot is taken")
            ->check(Seconds())
            ->needs(screenshot);
        cli.add_flag("--pause-menu", shot.pauseMenu, "screenshot with the pause menu open")
            ->needs(screenshot);
        cli.add_option("--width", shot.width, "screenshot width in pixels")
            ->check(CLI::Range(16, 8192))
            ->needs(screenshot);
        cli.add_option("--height", shot.height, "screenshot height in pixels")
            ->check(CLI::Range(16, 8192))
            ->needs(screenshot);
    }

    void AddScenario() {
        scenario = cli.add_subcommand("scenario", "run a scenario file and print its events");
        // Fallthrough lets the other top-level options through as well, which is why Problem
        // refuses those with OtherThanFolders.
        scenario->fallthrough();  // --data-dir and --assets may come before the file or after it
        scenario->add_option("file", line.scenarioFile, "scenario JSON file")->required();
        scenario->add_flag("--quiet", line.quiet, "print only when the scenario fails");
    }

    // What the options say together that no single option can; empty when all is well.
    std::string Problem() const {
        // The subcommands are judged first and return from here, so the rules further down concern
        // top-level modes alone.
        if (sim.Parsed()) {
            if (const CLI::Option* o = OtherThanFolders())
                return "sim: " + o->get_name() +
                       " does not go with sim (its own options come after the word sim)";
            return sim.Problem();
        }
        if (scenario->parsed()) {
            if (const CLI::Option* o = OtherThanFolders())
                return "scenario: " + o->get_name() +
                       " does not go with a scenario (its file gives scene, seed and frames)";
            return "";
        }
        // A replay may be combined with --headless, the two folders, --screenshot and --at. Others
        // are refused by name, so "--replay F --seed 3" complains about --seed, and --width is
        // refused too.
        if (replay->count())
            for (const CLI::Option* o : cli.get_options())
                if (o->count() && o != replay && o->get_name() != "--headless" &&
                    o->get_name() != "--data-dir" && o->get_name() != "--assets" &&
                    o != screenshot && o->get_name() != "--at")
                    return "--replay: " + o->get_name() +
                           " does not go with a replay (its file gives scene, seed and settings)";
        // Fill passes the length on to the headless and autoplay options alone; a window run would
        // silently ignore it.
        if (secondsOption->count() && !headless && !autoplay)
            return "--seconds goes with --headless or --autoplay";
        if (noUpgrades && !autoplay) return "--no-upgrades goes with --autoplay";
        if (fromMenu && !autoplay && !*screenshot)
            return "--from-menu goes with --autoplay or --screenshot";
        return "";
    }

    /// A top-level option given beside a subcommand other than the two folders, or null.
    const CLI::Option* OtherThanFolders() const {
        // get_options lists what belongs to the top level, so options of the subcommand itself do
        // not show up here.
        for (const CLI::Option* o : cli.get_options())
            if (o->count() && o->get_name() != "--data-dir" && o->get_name() != "--assets" &&
                o->get_name() != "--help")
                return o;
        return nullptr;
    }

    // Call it after a successful parse and an empty Problem(). It fills the structs of the other
    // modes too, whichever mode is chosen, except for sim, which brings its own command and leaves
    // the rest at their defaults.
    void Fill() {
        if (sim.Parsed()) {
            line.sim = sim.Command();
            line.mode = CommandLine::Mode::Sim;
            return;
        }
        const std::uint64_t n = std::stoull(seed);
        // The parser wrote --scene and --weapon straight into this struct; from here they are
        // copied to the other modes.
        HeadlessOptions& h = line.headless;
        h.seed = n;
        if (secondsOption->count()) h.seconds = seconds;
        line.autoplay.scene = h.scene;
        line.autoplay.seed = n;
        line.autoplay.weapon = h.weapon;
        line.autoplay.fromMenu = fromMenu;
        line.autoplay.buysUpgrades = !noUpgrades;
        if (secondsOption->count()) line.autoplay.seconds = seconds;
        // Without --scene this is the default scene of HeadlessOptions, which replaces the default
        // in ScreenshotOptions.
        line.screenshot.scene = h.scene;
        line.screenshot.seed = n;
        line.screenshot.weapon = h.weapon;
        line.screenshot.fromMenu = fromMenu;
        // A player starts on the start screen; --scene opens any scene directly, and --weapon
        // goes straight to the level with that weapon, as if chosen in the menu.
        if (sceneOption->count() || !h.weapon.empty()) line.window.scene = h.scene;
        line.window.seed = n;
        line.window.weapon = h.weapon;
        line.replay.window = !headless;
        // A file name here is what makes RunReplay draw a picture. Without --at the moment is the
        // 1 second default of ScreenshotOptions, not the 0 of ReplayOptions.
        if (*screenshot) line.replay.screenshot = line.screenshot.file, line.replay.at = line.screenshot.at;
        using M = CommandLine::Mode;
        // The order settles combinations that Problem lets through: --replay with --screenshot is
        // still a replay, and --headless with --autoplay is an autoplay.
        line.mode = scenario->parsed() ? M::Scenario
                    : replay->count()  ? M::Replay
                    : *screenshot      ? M::Screenshot
                    : autoplay         ? M::Autoplay
                    : headless         ? M::Headless
                                       : M::Window;
    }
};

}  // namespace

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv) {
    Parser p;
    ParsedCommandLine result;
    std::ostringstream out, err;
    try {
        p.cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // A request for help arrives as an exception too, and exit() returns 0 for it after
        // writing to `out`. The library's various error codes are folded into the one usage
        // status.
        result.status = p.cli.exit(e, out, err) == 0 ? 0 : kUsageStatus;
        result.out = out.str();
        result.err = err.str();
        return result;
    }
    if (std::string problem = p.Problem(); !problem.empty()) {
        result.status = kUsageStatus;
        result.err = problem + "\n";
        return result;
    }
    p.Fill();
    // Setting `line` is what tells the caller to go on; status keeps its 0.
    result.line = p.line;
    return result;
}

}  // namespace arena::app
