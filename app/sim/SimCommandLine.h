#pragma once
// The lab's part of the command line, `arena sim ...`, read into a SimCommand and checked before
// anything runs:
//
//   arena sim (--runs N | --seeds A-B | both) [--scene S] [--weapon W]... [--jobs J]
//             [--shard I/N] [--seconds S] [--no-upgrades] --out DIR
//   arena sim merge DIR... --out DIR
//   arena sim one --seed N [--scene S] [--weapon W] [--seconds S] [--no-upgrades] --out FILE
//
// `--runs N` alone runs seeds 1 to N; with `--seeds A-B`, the first N seeds of the range.
// `--weapon` repeats, or takes names separated by commas. Whether the scene is a level and the
// weapons are playable is checked when the command runs (the assets folder may be given too).

#include "app/sim/Lab.h"

#include <memory>
#include <string>

namespace CLI {
class App;
}

namespace arena::app {

struct SimCommand {
    enum class Kind { Run, Merge, One };
    Kind kind = Kind::Run;
    SimOptions run;
    SimMergeOptions merge;
    SimOneOptions one;
};

/// Adds `sim` and its two subcommands to the command line.
class SimCommandParser {
public:
    explicit SimCommandParser(CLI::App& cli);
    ~SimCommandParser();
    /// `sim` was on the command line.
    bool Parsed() const;
    /// What the sim's options say together that no single option can; empty when all is well.
    std::string Problem() const;
    SimCommand Command() const;

private:
    struct Options;
    /// The lab's own options, and the one-run subcommand's.
    static void AddLab(Options& o);
    static void AddOne(Options& o);
    std::unique_ptr<Options> o_;
};

/// Why `scene` is not a level the lab can run (with the names of those it can); empty if it is.
std::string SceneProblem(const std::string& scene);

/// Runs the command after checking its scene and weapons; the process exit status (2 for a
/// scene or weapon it cannot run, with the reason on `err`).
int RunSimCommand(const SimCommand& command, std::ostream& out, std::ostream& err);

}  // namespace arena::app
