// The command line: every value out of range and every option without its mode is refused with
// a line naming it and exit status 2, before anything runs; what is right reads as asked.

#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace arena::app {
namespace {

// Puts a program name at argv[0], as main would receive it. The list is taken by value, so the
// insertion does not touch the caller's case.
ParsedCommandLine Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "arena");
    return ParseCommandLine(int(args.size()), args.data());
}

// One command line that must be refused, with a fragment its error must contain. Where the
// fragment is only the option's name, the rest of the wording is free to change.
struct Refused {
    std::vector<const char*> args;
    const char* message;  // a part of the error line
};

TEST(CommandLine, EveryWrongLineIsRefusedWithTheOptionAndStatus2) {
    // The cases run in groups: numbers that are not finite, out of range or not plain whole
    // numbers; options given without the mode they need; modes that exclude one another; empty
    // paths and stray arguments; and options that do not go with a replay or a scenario.
    // 4294967296 is one past the largest 32-bit seed, so it checks that the value is refused and
    // not wrapped to 0.
    const Refused cases[] = {
        {{"--headless", "--seconds", "nan"}, "--seconds"},
        {{"--headless", "--seconds", "1e10"}, "is not a number of seconds from 0 to 3600"},
        {{"--headless", "--seconds", "1e300"}, "--seconds"},
        {{"--headless", "--seconds", "-1"}, "--seconds"},
        {{"--headless", "--seconds", "inf"}, "--seconds"},
        {{"--headless", "--seconds", "1e999"}, "--seconds"},
        {{"--headless", "--seconds", ""}, "--seconds"},
        {{"--screenshot", "x.png", "--at", "nan"}, "--at"},
        {{"--screenshot", "x.png", "--at", "1e9"}, "--at"},
        {{"--seed", "-1"}, "is not a seed: a whole number from 0 to 4294967295"},
        {{"--seed", "4294967296"}, "--seed"},
        {{"--seed", "99999999999999999999999"}, "--seed"},
        {{"--seed", "1.5"}, "--seed"},
        {{"--seed", "0x10"}, "--seed"},
        {{"--screenshot", "x.png", "--width", "8"}, "--width"},
        {{"--screenshot", "x.png", "--height", "100000"}, "--height"},
        {{"--at", "1.5"}, "--at requires --screenshot"},
        {{"--width", "640"}, "--width requires --screenshot"},
        {{"--height", "480"}, "--height requires --screenshot"},
        {{"--pause-menu"}, "--pause-menu requires --screenshot"},
        {{"--seconds", "30"}, "--seconds goes with --headless or --autoplay"},
        {{"--screenshot", "x.png", "--autoplay"}, "excludes --screenshot"},
        {{"--screenshot", "x.png", "--headless"}, "excludes"},
        {{"--from-menu"}, "--from-menu goes with --autoplay or --screenshot"},
        {{"--headless", "--no-upgrades"}, "--no-upgrades goes with --autoplay"},
        {{"--autoplay", "--from-menu", "--scene", "Sandbox"}, "excludes"},
        {{"--data-dir", ""}, "--data-dir"},
        {{"--assets", ""}, "--assets"},
        {{"--speed", "3"}, "--speed"},
        {{"--headless", "extra"}, "extra"},
        {{"scenario"}, "file is required"},
        {{"--replay", "/no/such/run.replay"}, "--replay"},
        {{"--replay", "/dev/null", "--seed", "3"}, "--replay: --seed does not go with a replay"},
        {{"--replay", "/dev/null", "--autoplay"}, "--replay: --autoplay does not go with a replay"},
        {{"scenario", "a.json", "--seed", "3"}, "scenario: --seed does not go with a scenario"},
        {{"--headless", "scenario", "a.json"}, "scenario: --headless does not go with a scenario"},
        {{"scenario", "a.json", "--screenshot", "x.png"}, "does not go with a scenario"},
    };
    for (const Refused& c : cases) {
        const ParsedCommandLine r = Parse(c.args);
        std::string line;
        // Rejoins the arguments so that a failure shows which case broke. The checks are EXPECT,
        // not ASSERT, so the remaining cases still run.
        for (const char* a : c.args) line += std::string(a) + " ";
        EXPECT_FALSE(r.line) << line;
        EXPECT_EQ(r.status, kUsageStatus) << line;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << line << "\n  gave: " << r.err;
    }
}

// Each parse that should succeed passes an ASSERT_TRUE before r.line is dereferenced, since
// reading through an empty result would be undefined.
TEST(CommandLine, WhatIsRightReadsAsAsked) {
    // 4294967295 is the largest seed accepted, one below the value refused above.
    ParsedCommandLine r = Parse({"--headless", "--seconds", "30", "--seed", "4294967295", "--scene",
                                 "Sandbox", "--data-dir", "/tmp/d"});
    ASSERT_TRUE(r.line) << r.err;
    EXPECT_EQ(r.line->mode, CommandLine::Mode::Headless);
    EXPECT_EQ(r.line->headless.seconds, 30);
    EXPECT_EQ(r.line->headless.seed, 4294967295u);
    EXPECT_EQ(r.line->headless.scene, "Sandbox");
    EXPECT_EQ(r.line->dataDir, "/tmp/d");

    // Zero is a valid time for --at, and --width and --pause-menu are accepted here because
    // --screenshot is present.
    r = Parse({"--screenshot", "x.png", "--at", "0", "--width", "640", "--pause-menu"});
    ASSERT_TRUE(r.line) << r.err;
    EXPECT_EQ(r.line->mode, CommandLine::Mode::Screenshot);
    EXPECT_EQ(r.line->screenshot.width, 640);
    EXPECT_TRUE(r.line->screenshot.pauseMenu);

    // Options may stand on both sides of the scenario word and its file. Unlike --seed or
    // --headless, the options used here are allowed with a scenario.
    r = Parse({"--data-dir", "/tmp/d", "scenario", "a.json", "--quiet", "--assets", "/tmp/a"});
    ASSERT_TRUE(r.line) << r.err;
    EXPECT_EQ(r.line->mode, CommandLine::Mode::Scenario);
    EXPECT_EQ(r.line->scenarioFile, "a.json");
    EXPECT_EQ(r.line->assets, "/tmp/a");

    // 3600 is itself accepted, so the upper limit of --seconds is inclusive. Upgrades are bought
    // unless --no-upgrades says otherwise.
    r = Parse({"--autoplay", "--seconds", "3600"});
    ASSERT_TRUE(r.line) << r.err;
    EXPECT_EQ(r.line->autoplay.seconds, 3600);
    EXPECT_TRUE(r.line->autoplay.buysUpgrades);

    // --headless and --autoplay may be combined, and --no-upgrades passes because --autoplay is
    // there; with --headless alone it is refused above.
    r = Parse({"--headless", "--autoplay", "--no-upgrades"});
    ASSERT_TRUE(r.line) << r.err;
    EXPECT_FALSE(r.line->autoplay.buysUpgrades);

    // Under --replay, --headless does not change the mode but turns the replay's window off.
    // /dev/null serves as a file that exists, in contrast to the missing path refused above.
    r = Parse({"--replay", "/dev/null", "--headless", "--data-dir", "/tmp/d"});
    ASSERT_TRUE(r.line) << r.err;
    EXPECT_EQ(r.line->mode, CommandLine::Mode::Replay);
    EXPECT_FALSE(r.line->replay.window);
    EXPECT_EQ(r.line->replay.screenshot, "") << "no picture unless asked for";
    // Here the picture's name and time land in the replay's own settings.
    r = Parse({"--replay", "/dev/null", "--screenshot", "v.png", "--at", "42"});
    ASSERT_TRUE(r.line) << r.err;
    EXPECT_EQ(r.line->replay.screenshot, "v.png");
    EXPECT_EQ(r.line->replay.at, 42);

    // An empty command line is valid and opens the window on the start screen.
    r = Parse({});
    ASSERT_TRUE(r.line);
    EXPECT_EQ(r.line->mode, CommandLine::Mode::Window);
    EXPECT_EQ(r.line->window.scene, "StartScreen");

    // Help gives no line to run, yet its status is 0 because it is not an error, and its text is
    // in out.
    r = Parse({"--help"});
    EXPECT_FALSE(r.line);
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("--screenshot"), std::string::npos);
}

}  // namespace
}  // namespace arena::app
