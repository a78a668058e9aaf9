/*
 * Turns a run's tally into a RunRecord, and a record into a CSV line and back into fields.
 * FromTally maps damage sources to column suffixes, and CsvRow later looks those suffixes up.
 * CsvColumns names the columns in the order in which CsvRow and its two helpers push the values,
 * so a change to one side needs the same change to the other.
 */
#include "app/sim/RunRecord.h"

#include "game/run/RunTally.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

namespace arena::app {
namespace {

constexpr std::array<double, 3> kBandEnds = {60, 120, 180};
constexpr std::array<const char*, 6> kGroundColumns = {"ocean", "poison",    "trap",
                                                        "fall",  "explosion", "other"};

bool InRoster(const std::string& kind) {
    return std::find(kRoster.begin(), kRoster.end(), kind) != kRoster.end();
}

/// The damage column a source counts in.
std::string DamageColumn(const game::DamageSource& source) {
    using Kind = game::DamageSource::Kind;
    // A figure outside kRoster joins "other". The remaining kinds use Key(), which must be listed
    // in kGroundColumns: a key without a column would count in damage_total and nowhere else.
    if (source.kind == Kind::Figure) return InRoster(source.dealer) ? source.dealer : "other";
    return source.kind == Kind::Unknown ? "other" : source.Key();
}

// A band includes its end: 60 gives 0, 60.5 gives 1, and anything above 180 gives 3. The result
// indexes the four counters in AddKillFields.
int Band(double at) {
    int band = 0;
    while (band < int(kBandEnds.size()) && at > kBandEnds[band]) ++band;
    return band;
}

/// The kills by band, by kind and up to each minute.
void AddKillFields(const RunRecord& r, std::vector<std::string>& f) {
    std::array<int, 4> bands{};
    std::map<std::string, int> kinds;
    for (const auto& [at, kind] : r.kills) {
        ++bands[Band(at)];
        ++kinds[InRoster(kind) ? kind : "other"];
    }
    for (int b : bands) f.push_back(std::to_string(b));
    for (const char* kind : kRoster) f.push_back(std::to_string(kinds[kind]));
    f.push_back(std::to_string(kinds["other"]));
    for (int m = 1; m <= kKillMinutes; ++m) {
        const double end = m * 60.0;
        const auto upTo = std::count_if(r.kills.begin(), r.kills.end(),
                                        [&](const auto& k) { return k.first <= end; });
        // Empty means the run did not last that long, which a 0 would hide. A run of 150 s fills
        // the columns for 60 and 120 s and leaves those from 180 s on empty.
        f.push_back(end <= r.survival ? std::to_string(upTo) : "");
    }
}

/// The damage in all and by column.
void AddDamageFields(const RunRecord& r, std::vector<std::string>& f) {
    int total = 0;
    for (const auto& [column, points] : r.damage) total += points;
    f.push_back(std::to_string(total));
    auto damage = [&](const std::string& column) {
        const auto found = r.damage.find(column);
        return std::to_string(found == r.damage.end() ? 0 : found->second);
    };
    for (const char* kind : kRoster) f.push_back(damage(kind));
    for (const char* ground : kGroundColumns) f.push_back(damage(ground));
}

}  // namespace

RunRecord RunRecord::FromTally(const game::RunTally& tally) {
    RunRecord r;
    for (const auto& kill : tally.kills()) r.kills.emplace_back(kill.at, kill.kind);
    // Adds up, because several sources can share a column, such as two figures that both count as
    // "other".
    for (const auto& share : tally.Totals()) r.damage[DamageColumn(share.source)] += share.damage;
    return r;
}

std::vector<std::string> CsvColumns() {
    std::vector<std::string> c = {"seed", "scene", "weapon", "ended", "survival_s", "kills"};
    for (int b = 1; b <= 4; ++b) c.push_back(fmt::format("kills_band{}", b));
    for (const char* kind : kRoster) c.push_back(fmt::format("kills_{}", kind));
    c.push_back("kills_other");
    for (int m = 1; m <= kKillMinutes; ++m) c.push_back(fmt::format("kills_by_{}s", m * 60));
    c.push_back("damage_total");
    for (const char* kind : kRoster) c.push_back(fmt::format("damage_{}", kind));
    for (const char* ground : kGroundColumns) c.push_back(fmt::format("damage_{}", ground));
    c.push_back("upgrades");
    return c;
}

std::string CsvHeader() {
    return fmt::format("{}", fmt::join(CsvColumns(), ","));
}

std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char ch : text) quoted += ch == '"' ? std::string("\"\"") : std::string(1, ch);
    return quoted + "\"";
}

// Six leading fields, then kills, damage and upgrades: 53 values, one for each name in CsvColumns.
// ReadRuns in the summary drops a row with any other count.
std::string CsvRow(const RunRecord& r) {
    std::vector<std::string> f = {std::to_string(r.seed), CsvField(r.scene), CsvField(r.weapon),
                                  r.reachedResults ? "results" : "cap",
                                  fmt::format("{:.2f}", r.survival), std::to_string(r.kills.size())};
    AddKillFields(r, f);
    AddDamageFields(r, f);
    f.push_back(std::to_string(r.upgrades));
    return fmt::format("{}", fmt::join(f, ","));
}

// Starts with one empty field, so an empty line gives one field and a final comma gives an empty
// last one. Inside quotes a doubled quote stands for one character and is tested before the
// closing quote: "a""b,c" becomes a"b,c in a single field.
std::vector<std::string> SplitCsv(const std::string& line) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char ch = line[i];
        if (quoted && ch == '"' && i + 1 < line.size() && line[i + 1] == '"') {
            fields.back() += '"';
            ++i;
        } else if (ch == '"') {
            quoted = !quoted;
        } else if (ch == ',' && !quoted) {
            fields.emplace_back();
        } else {
            fields.back() += ch;
        }
    }
    return fields;
}

}  // namespace arena::app
