// The lab's summary: every run file of DIR/runs/ read back, the table of all runs, the figures
// per weapon, and the plots drawn by gnuplot from .dat files and a script written beside them
// (gnuplot runs in DIR and reads only those names, so no folder name reaches the script).

#include "app/sim/Lab.h"
#include "app/sim/LabProcess.h"
#include "engine/storage/AtomicFile.h"
#include "game/run/SourceNames.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <ostream>
#include <set>
#include <tuple>

namespace arena::app {
namespace fs = std::filesystem;
namespace {

/// One run file's row, by column name.
using Row = std::map<std::string, std::string>;

// Reads the rows that fit the present layout and leaves out the others without a word: a header
// that differs from CsvHeader(), a file with no second line, or a wrong number of fields. A folder
// that cannot be opened gives no rows.
std::vector<Row> ReadRuns(const fs::path& runs) {
    const std::vector<std::string> columns = CsvColumns();
    std::vector<Row> rows;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(runs, ec)) {
        if (entry.path().extension() != ".csv") continue;
        std::ifstream in(entry.path());
        std::string header, line;
        if (!std::getline(in, header) || header != CsvHeader() || !std::getline(in, line)) continue;
        const std::vector<std::string> fields = SplitCsv(line);
        if (fields.size() != columns.size()) continue;
        Row row;
        // Pairing by position is right because the header was just found equal to CsvHeader(),
        // which is built from the same CsvColumns().
        for (std::size_t i = 0; i < fields.size(); ++i) row[columns[i]] = fields[i];
        rows.push_back(std::move(row));
    }
    // Directory order is unspecified, so the sort is what makes the tables repeatable. Seeds
    // compare as numbers: 9 comes before 10, which text order would reverse.
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        return std::tuple(a.at("scene"), a.at("weapon"), std::stoull(a.at("seed"))) <
               std::tuple(b.at("scene"), b.at("weapon"), std::stoull(b.at("seed")));
    });
    return rows;
}

// An empty field reads as 0. A caller that must tell "no value" from zero has to look at the text
// first, as KillsData does with the kills_by columns.
double Number(const Row& row, const std::string& column) {
    const std::string& text = row.at(column);
    return text.empty() ? 0 : std::stod(text);
}

double Mean(const std::vector<double>& values) {
    double sum = 0;
    for (double v : values) sum += v;
    return values.empty() ? 0 : sum / double(values.size());
}

// Takes a copy because it sorts. An even count averages the two middle values: 4, 1, 3, 2 gives (2
// + 3) / 2 = 2.5; an odd count takes the middle one.
double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

/// The runs of each weapon (scene and weapon, when several scenes were run).
std::map<std::string, std::vector<const Row*>> Groups(const std::vector<Row>& rows) {
    // The scenes are counted in a pass of their own, since the form of every key depends on the
    // total. The groups point into `rows`, which must outlive them and not be resized. The map's
    // key order becomes the column order of survival.dat and kills.dat.
    std::set<std::string> scenes;
    for (const Row& r : rows) scenes.insert(r.at("scene"));
    std::map<std::string, std::vector<const Row*>> groups;
    for (const Row& r : rows)
        groups[scenes.size() > 1 ? r.at("scene") + " " + r.at("weapon") : r.at("weapon")]
            .push_back(&r);
    return groups;
}

std::vector<double> Column(const std::vector<const Row*>& rows, const std::string& column) {
    std::vector<double> values;
    for (const Row* r : rows) values.push_back(Number(*r, column));
    return values;
}

std::string RunsTable(const std::vector<Row>& rows) {
    std::string text = CsvHeader() + "\n";
    for (const Row& r : rows) {
        std::vector<std::string> fields;
        // SplitCsv took the quotes off when the row was read, so the fields are quoted again here.
        for (const std::string& c : CsvColumns()) fields.push_back(CsvField(r.at(c)));
        text += fmt::format("{}\n", fmt::join(fields, ","));
    }
    return text;
}

std::string SummaryTable(const std::map<std::string, std::vector<const Row*>>& groups) {
    std::string text =
        "weapon,runs,reached_results,mean_survival_s,median_survival_s,mean_kills,"
        "mean_damage_total,mean_upgrades\n";
    for (const auto& [name, runs] : groups) {
        const auto results = std::count_if(runs.begin(), runs.end(), [](const Row* r) {
            return r->at("ended") == "results";
        });
        // The values follow the order of the heading text above; a new figure needs a place in
        // both. A group holds at least one run, because Groups creates it by adding one.
        text += fmt::format("{},{},{},{:.2f},{:.2f},{:.2f},{:.2f},{:.2f}\n", CsvField(name),
                            runs.size(), results, Mean(Column(runs, "survival_s")),
                            Median(Column(runs, "survival_s")), Mean(Column(runs, "kills")),
                            Mean(Column(runs, "damage_total")), Mean(Column(runs, "upgrades")));
    }
    return text;
}

/// The share of each weapon's runs still going at every 10 s of run clock.
std::string SurvivalData(const std::map<std::string, std::vector<const Row*>>& groups) {
    double longest = 0;
    std::string text = "t";
    for (const auto& [name, runs] : groups) {
        text += "\t" + name;
        for (const Row* r : runs) longest = std::max(longest, Number(*r, "survival_s"));
    }
    text += "\n";
    // Going up to 10 s beyond the longest run lets the curve show its last drop: with a longest
    // run of 47 s the rows are 0 to 50, and at 50 the runs that ended count no more.
    for (double t = 0; t <= longest + 10; t += 10) {
        text += fmt::format("{:.0f}", t);
        for (const auto& [name, runs] : groups) {
            const auto alive = std::count_if(runs.begin(), runs.end(), [&](const Row* r) {
                // A run stopped by the time cap had not ended, so it counts as still going at
                // every later time too. With runs ended at 35, 62 and 80 s and one capped at 40 s,
                // the share at t = 70 is 2 of 4, written 0.5000.
                return Number(*r, "survival_s") > t || r->at("ended") == "cap";
            });
            text += fmt::format("\t{:.4f}", double(alive) / double(runs.size()));
        }
        text += "\n";
    }
    return text;
}

/// Each weapon's mean kills up to every minute, over the runs still going then.
std::string KillsData(const std::map<std::string, std::vector<const Row*>>& groups) {
    std::string text = "minute";
    for (const auto& [name, runs] : groups) text += "\t" + name;
    // A row of zeros for minute 0 starts every weapon's line at the origin.
    text += "\n0";
    for (std::size_t i = 0; i < groups.size(); ++i) text += "\t0";
    text += "\n";
    for (int m = 1; m <= kKillMinutes; ++m) {
        text += std::to_string(m);
        // The name must be spelled as CsvColumns spells it, since `at` throws for an unknown
        // column.
        const std::string column = fmt::format("kills_by_{}s", m * 60);
        for (const auto& [name, runs] : groups) {
            // Runs that ended before this minute have an empty field and are left out, not taken
            // as 0: fields 12, 18 and empty give a mean of 15.00. When no run is left, the NaN
            // written is the text plots.gp declares as missing data.
            std::vector<double> values;
            for (const Row* r : runs)
                if (!r->at(column).empty()) values.push_back(Number(*r, column));
            text += values.empty() ? "\tNaN" : fmt::format("\t{:.2f}", Mean(values));
        }
        text += "\n";
    }
    return text;
}

/// Mean damage per run from each source, biggest first, in the game's words.
std::string DamageData(const std::vector<Row>& rows) {
    // Words for the columns that are not figures. A suffix not found here goes to
    // game::FigureName, so a new ground column needs an entry.
    static const std::map<std::string, std::string> kGround = {
        {"ocean", "海水"}, {"poison", "毒池"},     {"trap", "陷阱"},
        {"fall", "墜落"},  {"explosion", "爆炸"}, {"other", "其他"}};
    std::vector<std::pair<double, std::string>> sources;
    for (const std::string& c : CsvColumns()) {
        // rfind from position 0 tests the prefix. The prefix "damage_" is 7 characters, so
        // damage_Enemy_Heavy leaves Enemy_Heavy. The total is passed over because it would repeat
        // the sum of the others.
        if (c.rfind("damage_", 0) != 0 || c == "damage_total") continue;
        const std::string kind = c.substr(7);
        std::vector<double> values;
        // The mean is over all runs of all weapons; a run without this damage adds a 0 and lowers
        // it.
        for (const Row& r : rows) values.push_back(Number(r, c));
        const auto ground = kGround.find(kind);
        const double mean = Mean(values);
        if (mean > 0)
            sources.emplace_back(mean, ground != kGround.end() ? ground->second
                                                               : game::FigureName(kind));
    }
    // The stable sort keeps equal means in column order, so the same runs give the same file.
    std::stable_sort(sources.begin(), sources.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::string text = "source\tmean_damage\n";
    for (const auto& [mean, name] : sources) text += fmt::format("{}\t{:.3f}\n", name, mean);
    // With no damage at all, one row of value 0 gives the plot something to draw.
    return sources.empty() ? text + "沒有受到傷害\t0\n" : text;
}

std::string WeaponsData(const std::map<std::string, std::vector<const Row*>>& groups) {
    std::string text = "weapon\tmean_survival_s\tmean_kills\n";
    for (const auto& [name, runs] : groups)
        text += fmt::format("{}\t{:.2f}\t{:.2f}\n", name, Mean(Column(runs, "survival_s")),
                            Mean(Column(runs, "kills")));
    return text;
}

/// The plot script for `weapons` weapons; every name in the plots comes from the .dat files,
/// whose first line names the columns.
std::string PlotScript(std::size_t weapons) {
    // The number of weapons is the one value put into the script. Column 1 holds the time, so
    // three weapons are drawn from columns 2 to 4. The raw text stays outside fmt::format, so
    // braces added to it would need no escaping.
    return fmt::format("weapons = {}\n", weapons) + R"(# The lab's plots; gnuplot runs this in the lab's folder.
set terminal pngcairo size 1280,720 font "Noto Sans CJK TC,16"
set datafile separator "\t"
set datafile missing "NaN"
set key autotitle columnhead
set key outside right top
set grid
set output "survival.png"
set title "存活曲線：仍在場上的比例"
set xlabel "時間（秒）"
set ylabel "比例"
set yrange [0:1.05]
plot for [i=2:weapons+1] "survival.dat" using 1:i with steps linewidth 3 title columnheader(i)
set output "kills.png"
set title "擊殺數隨時間（仍在場上的局的平均）"
set xlabel "時間（分鐘）"
set ylabel "累計擊殺"
set autoscale y
plot for [i=2:weapons+1] "kills.dat" using 1:i with linespoints linewidth 3 pointsize 1.5 title columnheader(i)
set output "damage.png"
set title "受到的傷害來源（每局平均）"
set xlabel ""
set ylabel "傷害"
set style data histograms
set style fill solid 0.85 border -1
set boxwidth 0.7
set xtics rotate by -30
set yrange [0:*]
unset key
plot "damage.dat" using 2:xtic(1) linecolor rgb "#e0604f"
set output "weapons.png"
set title "武器比較"
set key outside right top
set ylabel "平均"
set style histogram clustered gap 1
set autoscale x
set yrange [0:*]
plot "weapons.dat" using 2:xtic(1) title "存活（秒）" linecolor rgb "#4f8fe0", "" using 3 title "擊殺" linecolor rgb "#f0b040"
)";
}

// Needs the .dat files and plots.gp already written in `dir`. A missing or failing gnuplot is
// reported on `out` and nothing more, so the tables stand either way.
void DrawPlots(const fs::path& dir, std::ostream& out) {
    if (!OnPath("gnuplot")) {
        out << fmt::format("gnuplot is not installed: wrote the tables and {} only "
                           "(scripts/setup installs gnuplot-nox for the plots)\n",
                           (dir / "plots.gp").string());
        return;
    }
    const fs::path log = dir / "gnuplot.log";
    const int status = RunProgramIn(dir, {"gnuplot", "plots.gp"}, log);
    std::error_code ec;
    // An empty log after a successful run is removed; one with warnings stays. If the size cannot
    // be read, file_size returns a value other than 0 and the log is kept.
    if (status == 0 && fs::file_size(log, ec) == 0) fs::remove(log, ec);
    if (status != 0)
        out << fmt::format("gnuplot failed (status {}): see {}\n", status, log.string());
    else
        out << fmt::format("plots in {}: survival.png kills.png damage.png weapons.png\n",
                           dir.string());
}

}  // namespace

// `groups` points into `rows`, so both stay unchanged until the last table is made. The plots come
// last because gnuplot reads the files written here. PlotScript gets the number of groups, which
// must match the columns of survival.dat and kills.dat.
void WriteLabSummary(const fs::path& dir, std::ostream& out) {
    const std::vector<Row> rows = ReadRuns(dir / "runs");
    const auto groups = Groups(rows);
    AtomicFile::WriteAtomically(dir / "runs.csv", RunsTable(rows));
    AtomicFile::WriteAtomically(dir / "summary.csv", SummaryTable(groups));
    AtomicFile::WriteAtomically(dir / "survival.dat", SurvivalData(groups));
    AtomicFile::WriteAtomically(dir / "kills.dat", KillsData(groups));
    AtomicFile::WriteAtomically(dir / "damage.dat", DamageData(rows));
    AtomicFile::WriteAtomically(dir / "weapons.dat", WeaponsData(groups));
    AtomicFile::WriteAtomically(dir / "plots.gp", PlotScript(groups.size()));
    out << fmt::format("{} runs: {}, {}\n", rows.size(), (dir / "runs.csv").string(),
                       (dir / "summary.csv").string());
    // Without rows the .dat files have no weapon columns to plot, so the tables are written and
    // the drawing is skipped.
    if (!rows.empty()) DrawPlots(dir, out);
}

}  // namespace arena::app
