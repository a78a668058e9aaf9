#pragma once
// The balancing lab, `arena sim`: many seeded autoplays of a level, each in a process of its own
// (the same binary, `arena sim one`, started with posix_spawn from an argument list, never a
// shell line), at most `jobs` at a time, with a progress bar on the terminal. Every run leaves
// DIR/runs/<scene>-<seed>-<weapon>.csv (RunRecord's columns); the summary is written from those
// files: DIR/runs.csv (every run, by scene, weapon and seed), DIR/summary.csv (per weapon) and
// the plots drawn by gnuplot (survival.png, kills.png, damage.png, weapons.png, from plots.gp
// and its .dat files). `--shard i/n` runs every n-th run from the i-th, so n machines share one
// plan; `arena sim merge` joins their folders and writes the same summary one machine would.

#include "app/sim/LabRun.h"

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace arena::app {

struct SimOptions {
    std::string scene = "LevelScene_Phone";
    /// Starting weapons, each run for every seed; empty: the scene's choice.
    std::vector<std::string> weapons;
    std::uint64_t firstSeed = 1, lastSeed = 1;
    /// Runs the first this many seeds of the range; empty: all of them.
    std::optional<std::uint64_t> runs;
    /// Processes at once, 1 and up.
    unsigned jobs = 1;
    /// This machine's slice of the plan: 1-based index, count.
    unsigned shardIndex = 1, shardCount = 1;
    std::filesystem::path out;
    /// Simulated seconds after which a run stops; empty: the autoplay's safety cap.
    std::optional<double> seconds;
    bool buysUpgrades = true;
};

struct SimMergeOptions {
    std::vector<std::filesystem::path> inputs;
    std::filesystem::path out;
};

/// One run to one file: what every process of the lab does.
struct SimOneOptions {
    LabRunOptions run;
    std::filesystem::path out;
};

/// The runs of `o` in plan order (seed, then weapon), this shard's slice only.
std::vector<LabRunOptions> PlanRuns(const SimOptions& o);
/// The file a run leaves under DIR/runs/.
std::string RunFileName(const LabRunOptions& run);

/// Runs the plan with `self` (the arena binary) as the process of each run; 0 when every run
/// finished, 1 when one failed (the others are kept), 2 when DIR cannot be written.
int RunSim(const SimOptions& o, const std::filesystem::path& self, std::ostream& out,
           std::ostream& err);
/// Plays one run and writes its file (header and one row); 0, or 2 when it cannot start.
int RunSimOne(const SimOneOptions& o, std::ostream& err);
/// Joins the runs of `inputs` into `out`; 2 when a folder has no runs, a file has other
/// columns, or two folders hold different results for the same run.
int MergeSims(const SimMergeOptions& o, std::ostream& out, std::ostream& err);

/// Writes DIR/runs.csv, DIR/summary.csv and the plots from the files in DIR/runs/.
void WriteLabSummary(const std::filesystem::path& dir, std::ostream& out);

}  // namespace arena::app
