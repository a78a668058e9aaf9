/*
 * Defines the options of `sim`, `sim one` and `sim merge`, checks them and carries the command
 * out. CLI11 fills the fields of Options while parsing; Problem() then checks what CLI11 cannot,
 * and Command() turns the same fields into a SimCommand. Command() relies on Problem() having
 * returned an empty text. Scene and weapon names are checked later, in RunSimCommand, because that
 * check reads the asset files.
 */
#include "app/sim/SimCommandLine.h"

#include "app/setup/WeaponChoice.h"
#include "engine/content/AssetPaths.h"
#include "engine/storage/DataDirectory.h"

#include <stdlib.h>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <CLI/CLI.hpp>

#include <fstream>
#include <set>
#include <sstream>
#include <thread>

namespace arena::app {
namespace {

// The bounds and the usage status of the rest of the command line (CommandLine.h sits above
// this folder and includes it).
constexpr std::uint64_t kMaxSeed = 4294967295u;
// Upper bound of --seconds, for the lab and for a single run alike.
constexpr double kMaxSimulatedSeconds = 3600;
// Returned when a command is refused before any run has started.
constexpr int kUsageStatus = 2;

/// A whole number from 0 to kMaxSeed written in digits, else empty.
std::optional<std::uint64_t> SeedNumber(const std::string& text) {
    // Ten digits are enough for kMaxSeed and too few to overflow stoull, so the conversion cannot
    // throw. 4294967296 also has ten digits and is turned away by the comparison below.
    const bool digits = !text.empty() && text.size() <= 10 &&
                        text.find_first_not_of("0123456789") == std::string::npos;
    if (!digits || std::stoull(text) > kMaxSeed) return std::nullopt;
    return std::stoull(text);
}

/// "A-B" or "A" into first and last; false when it is neither, or B is below A.
bool ReadSeedRange(const std::string& text, std::uint64_t& first, std::uint64_t& last) {
    // Without a dash, substr takes the whole text and the range is one seed: "5" is 5 to 5. "-5"
    // fails on its empty first part, and "1-2-3" on the dash left in its second. The outputs are
    // written after all checks, so a failure leaves them as they were.
    const std::size_t dash = text.find('-');
    const auto a = SeedNumber(text.substr(0, dash));
    const auto b = dash == std::string::npos ? a : SeedNumber(text.substr(dash + 1));
    if (!a || !b || *b < *a) return false;
    first = *a;
    last = *b;
    return true;
}

/// "I/N" with 1 <= I <= N.
bool ReadShard(const std::string& text, unsigned& index, unsigned& count) {
    const std::size_t slash = text.find('/');
    if (slash == std::string::npos) return false;
    const std::string i = text.substr(0, slash), n = text.substr(slash + 1);
    // Six digits at most keep stoul and the conversion to unsigned within range.
    auto whole = [](const std::string& t) {
        return !t.empty() && t.size() <= 6 && t.find_first_not_of("0123456789") == std::string::npos;
    };
    if (!whole(i) || !whole(n)) return false;
    index = unsigned(std::stoul(i));
    count = unsigned(std::stoul(n));
    // Both outputs are already set here, even for a refused slice such as "3/2", so they count for
    // something only when the result is true.
    return index >= 1 && index <= count;
}

// Accepts both ways of giving several names, also mixed: "a,b" and "c" give a, b, c. Empty parts
// are dropped, so "a,,b" gives two names.
std::vector<std::string> SplitNames(const std::vector<std::string>& given) {
    std::vector<std::string> names;
    for (const std::string& g : given) {
        std::istringstream parts(g);
        for (std::string name; std::getline(parts, name, ',');)
            if (!name.empty()) names.push_back(name);
    }
    return names;
}

// Looks for the quoted name anywhere in the text without parsing the JSON. A file that cannot be
// read gives an empty text and so is no level.
bool IsLevel(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str().find("\"GameManager\"") != std::string::npos;
}

/// The scene's and the weapons' problem, or empty.
std::string RunProblem(const std::string& scene, const std::vector<std::string>& weapons) {
    if (std::string problem = SceneProblem(scene); !problem.empty()) return "--scene: " + problem;
    // An empty weapon passes, as it stands for the scene's own choice. The first problem found is
    // the one reported.
    for (const std::string& w : weapons)
        if (!w.empty())
            if (auto problem = WeaponChoiceProblem(w)) return "--weapon: " + *problem;
    return "";
}

/// A private data folder for one run, so that its results never touch a player's record.
std::filesystem::path PrivateDataFolder() {
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    // mkdtemp creates the folder and writes its unique name over the six X's in place, so
    // `pattern` must be a writable string and afterwards holds the real path. An empty result
    // means failure.
    std::string pattern = (base / "arena-sim-XXXXXX").string();
    if (ec || !::mkdtemp(pattern.data())) return {};
    return pattern;
}

int RunOne(const SimOneOptions& one, std::ostream& err) {
    const std::filesystem::path folder = PrivateDataFolder();
    if (folder.empty()) {
        err << "sim one: cannot make a private data folder under the temporary folder\n";
        return kUsageStatus;
    }
    // The override must be in place before the run starts, or the run would use the ordinary data
    // folder. The folder is removed after the run, and a failure to remove it does not change the
    // status.
    DataDirectory::SetOverride(folder);
    const int status = RunSimOne(one, err);
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    return status;
}

}  // namespace

int RunSimCommand(const SimCommand& c, std::ostream& out, std::ostream& err) {
    using Kind = SimCommand::Kind;
    // Merging plays nothing, so it goes ahead before the scene and weapon checks.
    if (c.kind == Kind::Merge) return MergeSims(c.merge, out, err);
    // Checked once here, so that a wrong name stops the command before any process is started.
    const std::string problem = c.kind == Kind::One ? RunProblem(c.one.run.scene, {c.one.run.weapon})
                                                    : RunProblem(c.run.scene, c.run.weapons);
    if (!problem.empty()) {
        err << "sim: " << problem << '\n';
        return kUsageStatus;
    }
    if (c.kind == Kind::One) return RunOne(c.one, err);
    std::error_code ec;
    // The lab starts its runs from the very binary now running, whatever name or folder it was
    // called by; /proc/self/exe is the Linux link to it.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        err << "sim: cannot find the arena binary to start the runs: " << ec.message() << '\n';
        return kUsageStatus;
    }
    return RunSim(c.run, self, out, err);
}

// CLI11 keeps references to these fields and writes to them during parsing, so the object must
// stay at one address; the parser holds it through a unique_ptr. `seconds` and `noUpgrades` are
// shared by `sim` and `sim one`, and the Option pointers tell whether a value was really given.
struct SimCommandParser::Options {
    CLI::App *sim, *merge, *one;
    SimCommand command;
    std::vector<std::string> weapons;
    std::string seeds, shard, oneSeed = "1";
    std::uint64_t runs = 0;
    unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
    double seconds = 0;
    bool noUpgrades = false;
    CLI::Option *runsOption, *seedsOption, *secondsOption, *oneSecondsOption;
};

void SimCommandParser::AddLab(Options& o) {
    SimOptions& run = o.command.run;
    o.runsOption = o.sim->add_option("--runs", o.runs, "runs: seeds 1 to N, or the first N of --seeds")
                       ->check(CLI::Range(std::uint64_t(1), std::uint64_t(kMaxSeed)));
    o.seedsOption = o.sim->add_option("--seeds", o.seeds, "seeds A-B (or one seed A)");
    o.sim->add_option("--scene", run.scene, "the level played");
    o.sim->add_option("--weapon", o.weapons, "starting weapons (repeat, or separate by commas)");
    o.sim->add_option("--jobs", run.jobs, "processes at once (default: every core)")
        ->check(CLI::Range(1u, 1024u));
    o.sim->add_option("--shard", o.shard, "this machine's slice I/N of the runs");
    // The range lets 0 through; Problem() refuses it for the lab.
    o.secondsOption = o.sim->add_option("--seconds", o.seconds, "time cap: simulated seconds per run")
                          ->check(CLI::Range(0.0, kMaxSimulatedSeconds));
    o.sim->add_flag("--no-upgrades", o.noUpgrades, "the pilot buys no tower upgrades");
    o.sim->add_option("--out", run.out, "folder for the runs, the summary and the plots");
}

void SimCommandParser::AddOne(Options& o) {
    o.one = o.sim->add_subcommand("one", "one run into one CSV file (what each lab process runs)");
    LabRunOptions& one = o.command.one.run;
    o.one->add_option("--seed", o.oneSeed, "random seed")->required();
    o.one->add_option("--scene", one.scene, "the level played");
    o.one->add_option("--weapon", one.weapon, "starting weapon");
    o.oneSecondsOption = o.one->add_option("--seconds", o.seconds, "time cap in simulated seconds")
                             ->check(CLI::Range(0.0, kMaxSimulatedSeconds));
    o.one->add_flag("--no-upgrades", o.noUpgrades, "the pilot buys no tower upgrades");
    o.one->add_option("--out", o.command.one.out, "the run's CSV file")->required();
}

// The `sim` subcommand must exist before AddLab and AddOne hang options on it. Requiring 0 to 1
// subcommands lets plain `sim` stand for the lab itself and forbids naming `one` and `merge`
// together.
SimCommandParser::SimCommandParser(CLI::App& cli) : o_(std::make_unique<Options>()) {
    o_->sim = cli.add_subcommand("sim", "the balancing lab: many headless autoplays, CSV and plots");
    AddLab(*o_);
    o_->sim->require_subcommand(0, 1);
    o_->merge = o_->sim->add_subcommand("merge", "join the folders of several sim runs or shards");
    o_->merge->add_option("dirs", o_->command.merge.inputs, "folders of sim runs")->required();
    o_->merge->add_option("--out", o_->command.merge.out, "folder of the merged runs")->required();
    AddOne(*o_);
}

// Defined here, where Options is a complete type, because unique_ptr needs that to delete it.
SimCommandParser::~SimCommandParser() = default;

bool SimCommandParser::Parsed() const {
    return o_->sim->parsed();
}

// Returns the first problem found, or an empty text. `one` and `merge` are settled first, as the
// rules after them concern the lab. The parsed values go into a throwaway `probe`; Command() reads
// them again.
std::string SimCommandParser::Problem() const {
    const Options& o = *o_;
    if (o.one->parsed())
        return SeedNumber(o.oneSeed) ? "" : fmt::format("sim one: --seed '{}' is not a seed", o.oneSeed);
    if (o.merge->parsed()) return "";
    SimOptions probe;
    // Checked by hand because required() on this option would also demand it for `sim one` and
    // `sim merge`, which parse `sim` as well.
    if (o.command.run.out.empty()) return "sim: --out DIR is required (the folder of the runs)";
    if (!o.runsOption->count() && !o.seedsOption->count())
        return "sim: give --runs N or --seeds A-B (or both)";
    if (o.seedsOption->count() && !ReadSeedRange(o.seeds, probe.firstSeed, probe.lastSeed))
        return fmt::format("sim: --seeds '{}' is not a range A-B of seeds from 0 to {} with A <= B",
                           o.seeds, kMaxSeed);
    // Both ends of the range count: 10-19 holds 19 - 10 + 1 = 10 seeds, so --runs 11 is refused.
    // The range in `probe` is valid by now, because a bad one returned above.
    if (o.seedsOption->count() && o.runsOption->count() &&
        o.runs > probe.lastSeed - probe.firstSeed + 1)
        return fmt::format("sim: --runs {} is more than the {} seeds of {}", o.runs,
                           probe.lastSeed - probe.firstSeed + 1, o.seeds);
    if (!o.shard.empty() && !ReadShard(o.shard, probe.shardIndex, probe.shardCount))
        return fmt::format("sim: --shard '{}' is not a slice I/N with 1 <= I <= N", o.shard);
    if (o.secondsOption->count() && !(o.seconds > 0))
        return "sim: --seconds, the time cap, must be above 0";
    return "";
}

SimCommand SimCommandParser::Command() const {
    const Options& o = *o_;
    SimCommand c = o.command;
    if (o.one->parsed()) {
        c.kind = SimCommand::Kind::One;
        // Dereferenced without a test: Problem() has already refused a text that is no seed.
        c.one.run.seed = *SeedNumber(o.oneSeed);
        // Set when the option was given; otherwise the value stays empty and the autoplay's own
        // cap holds.
        if (o.oneSecondsOption->count()) c.one.run.seconds = o.seconds;
        c.one.run.buysUpgrades = !o.noUpgrades;
        return c;
    }
    if (o.merge->parsed()) {
        c.kind = SimCommand::Kind::Merge;
        return c;
    }
    SimOptions& r = c.run;
    r.weapons = SplitNames(o.weapons);
    if (o.seedsOption->count()) ReadSeedRange(o.seeds, r.firstSeed, r.lastSeed);
    if (o.runsOption->count()) {
        r.runs = o.runs;
        // With --runs alone the range is made to fit: from first seed 1, five runs end at seed 5.
        // When --seeds is given too, its range stays whole and the number of runs is passed along
        // beside it.
        if (!o.seedsOption->count()) r.lastSeed = r.firstSeed + o.runs - 1;
    }
    if (!o.shard.empty()) ReadShard(o.shard, r.shardIndex, r.shardCount);
    if (o.secondsOption->count()) r.seconds = o.seconds;
    r.buysUpgrades = !o.noUpgrades;
    return c;
}

// Returns an empty text for a usable level. The name is tested before a path is built from it, and
// the file must also look like a level to IsLevel.
std::string SceneProblem(const std::string& scene) {
    namespace fs = std::filesystem;
    if (AssetPaths::IsName(scene) && fs::is_regular_file(AssetPaths::Scene(scene)) &&
        IsLevel(AssetPaths::Scene(scene)))
        return "";
    // The set lists the levels in alphabetical order, whatever order the folder yields. A folder
    // that cannot be opened gives an empty list, not an exception.
    std::set<std::string> levels;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(AssetPaths::Root() / "scenes", ec))
        if (entry.path().extension() == ".json" && IsLevel(entry.path()))
            levels.insert(entry.path().stem().string());
    return fmt::format("'{}' is not a level scene; the levels are: {}", scene,
                       fmt::join(levels, ", "));
}

}  // namespace arena::app
