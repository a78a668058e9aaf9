#pragma once
// RunRecord: what the balancing lab keeps of one autoplayed run, and its CSV form. Every run
// file has the same columns in the same order, whatever happened in the run:
//
//   seed, scene, weapon              the run's seed, scene and starting weapon (catalogue name)
//   ended                            "results" (the results screen showed) or "cap" (time cap)
//   survival_s                       run clock at the end, seconds, two decimals
//   kills                            wave enemies and bosses killed
//   kills_band1 .. kills_band4       kills by the wave band of the run clock (60, 120, 180 s)
//   kills_<Kind>                     kills per enemy template of kRoster, then kills_other
//   kills_by_60s .. kills_by_600s    kills up to each minute of run clock; empty once ended
//   damage_total                     points of damage the player took
//   damage_<Kind>                    damage from each figure of kRoster (any of its weapons)
//   damage_ocean, damage_poison, damage_trap, damage_fall, damage_explosion, damage_other
//   upgrades                         tower ability levels bought
//
// The layout is fixed: a new column (a new enemy kind's kills_ and damage_ among them) goes at
// the end of the row, after upgrades, never into kRoster, so readers of older files keep working;
// until then a new kind counts in kills_other and damage_other.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace arena::game {
class RunTally;
}

namespace arena::app {

/// The enemy templates that get columns of their own, in column order.
inline constexpr std::array<const char*, 12> kRoster = {
    "Enemy_Shooter", "Enemy_Rusher", "Enemy_Heavy", "Enemy_Biter",  "Enemy_Bear",  "Enemy_Oyster",
    "Enemy_SpaceCrab", "Boss_Crab",  "Boss_Golem",  "Boss_Wraith", "Boss_Kraken", "Tower"};
/// Minutes of run clock with a kills_by column.
inline constexpr int kKillMinutes = 10;

struct RunRecord {
    std::uint64_t seed = 0;
    std::string scene, weapon;
    bool reachedResults = false;
    double survival = 0;
    /// Run clock of every kill and its template.
    std::vector<std::pair<double, std::string>> kills;
    /// Damage by column suffix ("Enemy_Rusher", "poison", "other").
    std::map<std::string, int> damage;
    int upgrades = 0;

    /// The record of the run `tally` kept.
    static RunRecord FromTally(const game::RunTally& tally);
    bool operator==(const RunRecord&) const = default;
};

/// The CSV header line's fields, in order.
std::vector<std::string> CsvColumns();
/// The CSV header line, without the line end.
std::string CsvHeader();
/// The record as one CSV line, without the line end.
std::string CsvRow(const RunRecord& record);
/// Splits one CSV line (quotes as CsvRow writes them).
std::vector<std::string> SplitCsv(const std::string& line);
/// Quotes a field when it holds a comma, a quote or a line end.
std::string CsvField(const std::string& text);

}  // namespace arena::app
