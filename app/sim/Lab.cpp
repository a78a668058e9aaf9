/*
 * Plans seeded runs, plays each in a child process and gathers the results through files. RunSim
 * makes the folders, lets PlanRuns list this shard's runs and has RunPlan feed them to a
 * ProcessPool; a child gets its run as arguments and hands its result back as a one-row CSV file,
 * its exit status telling success. MergeSims skips the playing: it collects the CSV files of
 * several folders and writes them into one. Both paths end in WriteLabSummary, and both rely on
 * RunFileName giving the same run the same name everywhere.
 */
#include "app/sim/Lab.h"

#include "app/sim/LabProcess.h"
#include "engine/content/ContentError.h"
#include "engine/storage/AtomicFile.h"

#include <fmt/format.h>

#include <chrono>
#include <fstream>
#include <map>
#include <ostream>
#include <set>
#include <sstream>

namespace arena::app {
namespace fs = std::filesystem;
namespace {

/// The argument list of the process that plays `run` into `file`.
std::vector<std::string> OneRunArguments(const fs::path& self, const SimOptions& o,
                                         const LabRunOptions& run, const fs::path& file) {
    // The first element is the program itself, started by this path without a PATH search. Each
    // option is an element of its own, so spaces in a name or path need no quoting.
    std::vector<std::string> args = {self.string(), "sim", "one", "--seed",
                                     std::to_string(run.seed), "--scene", run.scene, "--out",
                                     file.string()};
    if (!run.weapon.empty()) args.insert(args.end(), {"--weapon", run.weapon});
    // Formatting with {} gives the shortest text that reads back as the same double, so the child
    // stops at the same time limit.
    if (o.seconds) args.insert(args.end(), {"--seconds", fmt::format("{}", *o.seconds)});
    if (!o.buysUpgrades) args.push_back("--no-upgrades");
    return args;
}

/// The progress bar: redrawn in place on a terminal, a line every tenth of the runs elsewhere.
class Progress {
public:
    Progress(std::size_t total, std::ostream& err, bool terminal)
        : total_(total), err_(err), terminal_(terminal) {}
    void Show(std::size_t done, std::size_t failed) {
        const double elapsed = Seconds();
        const double rate = elapsed > 0 ? double(done) / elapsed : 0;
        // Whole cells, rounded down: 7 of 20 runs fill 30 * 7 / 20 = 10. An empty plan shows a
        // full bar instead of dividing by zero.
        const std::size_t width = 30, filled = total_ ? width * done / total_ : width;
        const std::string line = fmt::format(
            "[{}{}] {}/{} runs{}, {:.2f} runs/s, {:.0f} s left", std::string(filled, '#'),
            std::string(width - filled, '.'), done, total_,
            failed ? fmt::format(", {} failed", failed) : "", rate,
            rate > 0 ? double(total_ - done) / rate : 0.0);
        // Off a terminal the step is total_ / 10 rounded down: 25 runs give 2, so lines come at 0,
        // 2, 4 up to 24, and at 25. Under 10 runs the step would be 0, hence the guard before the
        // modulo; then just the final line is written.
        if (terminal_) {
            err_ << '\r' << line << (done == total_ ? "\n" : "") << std::flush;
        } else if (done == total_ || (total_ >= 10 && done % (total_ / 10) == 0)) {
            err_ << line << '\n';
        }
    }
    double Seconds() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    std::size_t total_;
    std::ostream& err_;
    bool terminal_;
    // Steady, so a change of the system clock cannot bend the rate; it starts with the object,
    // before the first process.
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    // A file that cannot be opened yields an empty text, which CollectRuns then refuses for its
    // missing header.
    text << in.rdbuf();
    return text.str();
}

/// Runs `plan`, `o.jobs` processes at a time; the runs that failed, with their status. The log
/// of a run that went well is removed, and the log folder with the last of them.
std::vector<std::string> RunPlan(const std::vector<LabRunOptions>& plan, const SimOptions& o,
                                 const fs::path& self, Progress& progress) {
    ProcessPool pool(o.jobs);
    std::vector<std::string> failures;
    progress.Show(0, 0);
    // `next` counts runs started, `done` results taken. Each pass fills the free places, then
    // blocks for one result, so a finished run makes room for the next. A run that could not be
    // started also comes back from WaitOne, with status 127, and so takes its turn in the count.
    for (std::size_t next = 0, done = 0; done < plan.size(); ++done) {
        for (; next < plan.size() && pool.HasRoom(); ++next) {
            // One name ties together the run file, its log and the result the pool reports.
            const std::string name = RunFileName(plan[next]);
            pool.Start(OneRunArguments(self, o, plan[next], o.out / "runs" / name),
                       o.out / "logs" / (name + ".log"), name);
        }
        const ProcessPool::Finished f = pool.WaitOne();
        std::error_code ec;
        if (f.status != 0)
            failures.push_back(fmt::format("{} (status {})", f.name, f.status));
        else
            fs::remove(o.out / "logs" / (f.name + ".log"), ec);
        progress.Show(done + 1, failures.size());
    }
    std::error_code ec;
    fs::remove(o.out / "logs", ec);  // only when empty
    return failures;
}

/// Run files by name: their text and the file they came from.
using Runs = std::map<std::string, std::pair<std::string, fs::path>>;

/// Adds the run files of `dir` to `runs`; false, with the reason on `err`, when it holds none,
/// one has other columns, or one differs from a run of the same name already there.
bool CollectRuns(const fs::path& dir, Runs& runs, std::ostream& err) {
    std::error_code ec;
    std::size_t found = 0;
    // With the error code a missing runs folder makes an empty loop instead of an exception, and
    // is reported below as holding no runs.
    for (const auto& entry : fs::directory_iterator(dir / "runs", ec)) {
        if (entry.path().extension() != ".csv") continue;
        ++found;
        const std::string text = ReadText(entry.path());
        // rfind at position 0 tests for a prefix: the header line must match whole, newline
        // included.
        if (text.rfind(CsvHeader() + "\n", 0) != 0) {
            err << fmt::format("sim merge: {}: not a run file of this lab (other columns)\n",
                               entry.path().string());
            return false;
        }
        // An equal text under a known name is accepted and kept once, so overlapping folders can
        // be merged. The path of the first copy is stored for the message about a conflict.
        auto [at, added] = runs.try_emplace(entry.path().filename().string(), text, entry.path());
        if (!added && at->second.first != text) {
            err << fmt::format("sim merge: {} and {} differ: the same run with two results\n",
                               at->second.second.string(), entry.path().string());
            return false;
        }
    }
    if (found == 0)
        err << fmt::format("sim merge: {} holds no runs ({}/runs/*.csv)\n", dir.string(),
                           dir.string());
    return found > 0;
}

}  // namespace

std::vector<LabRunOptions> PlanRuns(const SimOptions& o) {
    // One empty name stands for the scene's own weapon, so each seed still gets a run;
    // OneRunArguments then leaves out --weapon.
    const std::vector<std::string> weapons = o.weapons.empty() ? std::vector<std::string>{""}
                                                               : o.weapons;
    std::uint64_t last = o.lastSeed;
    // The count takes the place of lastSeed: first seed 5 with 3 runs ends at 7.
    if (o.runs) last = o.firstSeed + *o.runs - 1;
    std::vector<LabRunOptions> plan;
    std::size_t index = 0;
    for (std::uint64_t seed = o.firstSeed; seed <= last; ++seed)
        for (const std::string& weapon : weapons) {
            // The index counts every seed and weapon pair, whether kept or not, so shards with the
            // same options never overlap and together cover the plan. Shard 2 of 3 keeps indexes
            // 1, 4, 7 and so on.
            if (index++ % o.shardCount == o.shardIndex - 1)
                plan.push_back({o.scene, weapon, seed, o.seconds, o.buysUpgrades});
            if (seed == UINT64_MAX) break;
        }
    return plan;
}

// Also the key by which a merge recognises the same run. Scene LevelScene_Phone, seed 7 and no
// weapon give LevelScene_Phone-7-default.csv.
std::string RunFileName(const LabRunOptions& run) {
    return fmt::format("{}-{}-{}.csv", run.scene, run.seed,
                       run.weapon.empty() ? std::string("default") : run.weapon);
}

int RunSim(const SimOptions& o, const fs::path& self, std::ostream& out, std::ostream& err) {
    // Two codes, so that success with the second folder cannot hide a failure with the first.
    std::error_code runs, logs;
    fs::create_directories(o.out / "runs", runs);
    fs::create_directories(o.out / "logs", logs);
    if (runs || logs) {
        err << fmt::format("sim: cannot make {}: {}\n", o.out.string(),
                           (runs ? runs : logs).message());
        return 2;
    }
    const std::vector<LabRunOptions> plan = PlanRuns(o);
    Progress progress(plan.size(), err, IsTerminal(err));
    const std::vector<std::string> failures = RunPlan(plan, o, self, progress);
    // Taken before the summary, whose tables and plots are not part of the run rate.
    const double wall = progress.Seconds();
    WriteLabSummary(o.out, out);
    out << fmt::format("{} runs in {:.2f} s wall time, {:.2f} runs per second, {} at a time\n",
                       plan.size(), wall, wall > 0 ? double(plan.size()) / wall : 0.0, o.jobs);
    for (const std::string& f : failures)
        err << fmt::format("sim: run {} failed; its output is in {}\n", f,
                           (o.out / "logs").string());
    return failures.empty() ? 0 : 1;
}

int RunSimOne(const SimOneOptions& o, std::ostream& err) {
    RunRecord record;
    try {
        record = PlayLabRun(o.run);
    } catch (const ContentError& e) {
        err << "cannot start: " << e.what() << '\n';
        return 2;
    }
    // Reached only by a run that started, so a failed start leaves no file behind to be counted as
    // a result.
    AtomicFile::WriteAtomically(o.out, CsvHeader() + "\n" + CsvRow(record) + "\n");
    return 0;
}

int MergeSims(const SimMergeOptions& o, std::ostream& out, std::ostream& err) {
    Runs runs;
    // Every folder is checked before the output is touched: a refused merge writes nothing.
    for (const fs::path& dir : o.inputs)
        if (!CollectRuns(dir, runs, err)) return 2;
    std::error_code ec;
    fs::create_directories(o.out / "runs", ec);
    if (ec) {
        err << fmt::format("sim merge: cannot make {}: {}\n", o.out.string(), ec.message());
        return 2;
    }
    for (const auto& [name, run] : runs)
        AtomicFile::WriteAtomically(o.out / "runs" / name, run.first);
    WriteLabSummary(o.out, out);
    out << fmt::format("merged {} runs from {} folders\n", runs.size(), o.inputs.size());
    return 0;
}

}  // namespace arena::app
