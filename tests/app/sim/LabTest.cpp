// The balancing lab: its command line, the plan and its shards, and the run file's columns.

#include "app/CommandLine.h"
#include "app/sim/Lab.h"
#include "app/sim/RunRecord.h"
#include "game/run/RunTally.h"
#include "support/WorldTestContext.h"

#include <gtest/gtest.h>

#include <set>

namespace arena::app {
namespace {

// Puts a program name in front, since argv[0] is not an argument, so the cases list only what a
// user would type after it.
ParsedCommandLine Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "arena");
    return ParseCommandLine(int(args.size()), args.data());
}

TEST(LabCommandLine, WrongLinesAreRefusedWithTheOptionAndStatus2) {
    // Each case pairs a line with a fragment its error must contain, so the rest of the wording
    // may change freely. The numeric edges: 5-3 runs backwards, 4294967296 is one past the largest
    // 32-bit unsigned value, 1-4 holds four seeds and so cannot give five runs, and shard 3/2 lies
    // beyond its own count.
    const std::pair<std::vector<const char*>, const char*> cases[] = {
        {{"sim", "--runs", "3"}, "--out DIR is required"},
        {{"sim", "--out", "d"}, "give --runs N or --seeds A-B"},
        {{"sim", "--seeds", "5-3", "--out", "d"}, "--seeds '5-3' is not a range"},
        {{"sim", "--seeds", "1-", "--out", "d"}, "--seeds '1-' is not a range"},
        {{"sim", "--seeds", "-4", "--out", "d"}, "--seeds '-4'"},
        {{"sim", "--seeds", "1-4294967296", "--out", "d"}, "is not a range"},
        {{"sim", "--seeds", "a-b", "--out", "d"}, "is not a range"},
        {{"sim", "--runs", "0", "--out", "d"}, "--runs"},
        {{"sim", "--runs", "5", "--seeds", "1-4", "--out", "d"}, "--runs 5 is more than the 4 seeds of 1-4"},
        {{"sim", "--runs", "2", "--jobs", "0", "--out", "d"}, "--jobs"},
        {{"sim", "--runs", "2", "--shard", "0/0", "--out", "d"}, "--shard '0/0' is not a slice I/N"},
        {{"sim", "--runs", "2", "--shard", "3/2", "--out", "d"}, "--shard '3/2'"},
        {{"sim", "--runs", "2", "--shard", "1", "--out", "d"}, "--shard '1'"},
        {{"sim", "--runs", "2", "--seconds", "0", "--out", "d"}, "--seconds, the time cap, must be above 0"},
        {{"sim", "--runs", "2", "--seconds", "5000", "--out", "d"}, "--seconds"},
        {{"--seed", "3", "sim", "--runs", "2", "--out", "d"}, "sim: --seed does not go with sim"},
        {{"sim", "merge", "--out", "d"}, "dirs is required"},
        {{"sim", "merge", "a", "b"}, "--out is required"},
        {{"sim", "one", "--seed", "x", "--out", "f.csv"}, "--seed 'x' is not a seed"},
    };
    for (const auto& [args, message] : cases) {
        const ParsedCommandLine r = Parse(args);
        std::string line;
        // Joined only for the failure output, to show which line of the table went wrong.
        for (const char* a : args) line += std::string(a) + " ";
        EXPECT_FALSE(r.line) << line;
        EXPECT_EQ(r.status, kUsageStatus) << line;
        EXPECT_NE(r.err.find(message), std::string::npos) << line << "\n  gave: " << r.err;
    }
}

TEST(LabCommandLine, RunsSeedsShardsAndWeaponsReadAsAsked) {
    ParsedCommandLine r = Parse({"sim", "--runs", "3", "--out", "d"});
    ASSERT_TRUE(r.line) << r.err;
    ASSERT_EQ(r.line->mode, CommandLine::Mode::Sim);
    // This refers into r, so its checks must come before r is assigned the next parse.
    const SimOptions& a = r.line->sim.run;
    EXPECT_EQ(a.firstSeed, 1u);
    EXPECT_EQ(a.lastSeed, 3u);
    // With no weapon named, the plan still has one run for each seed, here seeds 1 to 3.
    EXPECT_EQ(PlanRuns(a).size(), 3u);

    // Both ways of naming several weapons are mixed here: a comma list and a repeated option. They
    // add up in the order given instead of the last one winning.
    r = Parse({"--assets", "x", "sim", "--runs", "2", "--seeds", "10-20", "--weapon", "手槍,摺扇",
               "--weapon", "雷射槍", "--jobs", "3", "--shard", "2/5", "--seconds", "60",
               "--no-upgrades", "--scene", "BossLevelScene", "--out", "d"});
    ASSERT_TRUE(r.line) << r.err;
    const SimOptions& b = r.line->sim.run;
    EXPECT_EQ(b.weapons, (std::vector<std::string>{"手槍", "摺扇", "雷射槍"}));
    EXPECT_EQ(b.firstSeed, 10u);
    // The run count is kept beside the seed range, and PlanRuns applies it later.
    EXPECT_EQ(b.runs, std::optional<std::uint64_t>(2));
    EXPECT_EQ(b.shardIndex, 2u);
    EXPECT_EQ(b.shardCount, 5u);
    EXPECT_EQ(b.jobs, 3u);
    EXPECT_EQ(b.seconds, 60);
    EXPECT_FALSE(b.buysUpgrades);
    EXPECT_EQ(b.scene, "BossLevelScene");

    r = Parse({"sim", "merge", "a", "b", "--out", "c"});
    ASSERT_TRUE(r.line) << r.err;
    // The kind tells which part of the sim command was filled: run for a whole plan, merge for
    // joining folders, one for a single run.
    EXPECT_EQ(r.line->sim.kind, SimCommand::Kind::Merge);
    EXPECT_EQ(r.line->sim.merge.inputs.size(), 2u);

    r = Parse({"sim", "one", "--seed", "7", "--weapon", "手槍", "--out", "f.csv"});
    ASSERT_TRUE(r.line) << r.err;
    EXPECT_EQ(r.line->sim.kind, SimCommand::Kind::One);
    EXPECT_EQ(r.line->sim.one.run.seed, 7u);
    EXPECT_EQ(r.line->sim.one.run.weapon, "手槍");
}

TEST(LabPlan, ShardsSplitThePlanIntoDisjointSlicesThatCoverIt) {
    SimOptions o;
    o.firstSeed = 5;
    o.lastSeed = 15;
    o.weapons = {"手槍", "摺扇"};
    const std::vector<LabRunOptions> whole = PlanRuns(o);
    // Both ends of the seed range count: 5 to 15 is 11 seeds, times two weapons makes 22 runs.
    ASSERT_EQ(whole.size(), 22u);
    EXPECT_EQ(whole.front().seed, 5u);
    // The weapon changes from one run to the next, so the first two entries already differ in
    // weapon.
    EXPECT_EQ(whole[1].weapon, "摺扇");
    // The counts include 7, which does not divide 22 evenly, and 30, which is more than the runs
    // there are, so at least eight shards must come out empty without upsetting the union.
    for (unsigned count : {1u, 2u, 3u, 7u, 30u}) {
        // A multiset, because a run handed to two shards must show up twice and fail the
        // comparison; a plain set would hide the overlap. A run left out of every shard fails it
        // as well.
        std::multiset<std::string> joined;
        for (unsigned i = 1; i <= count; ++i) {
            o.shardIndex = i;
            o.shardCount = count;
            for (const LabRunOptions& run : PlanRuns(o)) joined.insert(RunFileName(run));
        }
        std::multiset<std::string> expected;
        for (const LabRunOptions& run : whole) expected.insert(RunFileName(run));
        EXPECT_EQ(joined, expected) << count << " shards";
    }
    // The loop leaves the options at shard 30 of 30, so they go back to the whole plan before the
    // run limit is tried.
    o.shardIndex = o.shardCount = 1;
    o.runs = 3;
    EXPECT_EQ(PlanRuns(o).size(), 6u);  // the first three seeds, both weapons
}

TEST(LabRunFile, HasTheDocumentedColumnsInOrder) {
    const std::string header = CsvHeader();
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(header.rfind("seed,scene,weapon,ended,survival_s,kills,kills_band1,kills_band2,"
                           "kills_band3,kills_band4,",
                           0),
              0u)
        << header;
    const std::vector<std::string> columns = CsvColumns();
    // The terms follow the column order: six leading fields, four bands, kills for each roster
    // kind, kills_other, the minute marks, damage_total, damage for each roster kind, six other
    // damage sources, and upgrades. The indices below fix the sizes: columns 10 to 21 are 12
    // roster kinds and 23 to 32 are 10 minute marks, so there are 53 columns. A new roster kind
    // adds two columns and moves those indices.
    ASSERT_EQ(columns.size(), 6u + 4 + kRoster.size() + 1 + kKillMinutes + 1 + kRoster.size() + 6 + 1);
    EXPECT_EQ(columns[10], "kills_Enemy_Shooter");
    EXPECT_EQ(columns[22], "kills_other");
    EXPECT_EQ(columns[23], "kills_by_60s");
    EXPECT_EQ(columns[32], "kills_by_600s");
    EXPECT_EQ(columns[33], "damage_total");
    EXPECT_EQ(columns[34], "damage_Enemy_Shooter");
    EXPECT_EQ(std::vector(columns.end() - 7, columns.end()),
              (std::vector<std::string>{"damage_ocean", "damage_poison", "damage_trap", "damage_fall",
                                        "damage_explosion", "damage_other", "upgrades"}));
}

class LabRecord : public test::WorldTestContext {};

TEST_F(LabRecord, CountsKillsByBandKindAndMinuteAndDamageByColumn) {
    auto* tally = Make("Game")->AddComponent<game::RunTally>();
    using game::DamageSource;
    using Kind = DamageSource::Kind;
    for (double at : {10.0, 60.0})  // a kill at exactly 60 s is still in the first band
        tally->RecordKill(at, "Enemy_Rusher");
    // Just past the minute this kill belongs to band 2, so it is missing from kills_by_60s (2) but
    // counted in kills_by_120s (3).
    tally->RecordKill(60.01, "Enemy_Shooter");
    // This kind has no column of its own, so the kill goes to kills_other. Its time puts it in
    // band 4 and leaves band 3 at 0.
    tally->RecordKill(180.5, "Enemy_Newcomer");
    // The two golem hits differ in their last name but share one figure, so they add up in one
    // column: 2 + 3 = 5.
    tally->RecordHit(5, {Kind::Figure, "Boss_Golem", "BossRocket"}, 2);
    tally->RecordHit(6, {Kind::Figure, "Boss_Golem", "EnemyBlast"}, 3);
    // A figure outside the roster and the default source below both end up in damage_other, 1 + 1
    // = 2. All five hits together give the total of 11.
    tally->RecordHit(7, {Kind::Figure, "Enemy_Newcomer", "Spit"}, 1);
    tally->RecordHit(8, DamageSource::Of(Kind::Poison), 4);
    tally->RecordHit(9, DamageSource{}, 1);
    // The tally supplies the kills and the damage; the fields that describe the run are filled in
    // by hand below.
    RunRecord record = RunRecord::FromTally(*tally);
    record.seed = 3;
    record.scene = "LevelScene_Phone";
    record.weapon = "摺扇, 改";
    record.survival = 150;
    record.upgrades = 2;
    const std::vector<std::string> row = SplitCsv(CsvRow(record));
    const std::vector<std::string> columns = CsvColumns();
    // The comma in the weapon name would split it into two cells if it were not quoted, and this
    // count would then be off by one. The loop below also relies on equal sizes, as it indexes
    // columns by the cells of the row.
    ASSERT_EQ(row.size(), columns.size());
    std::map<std::string, std::string> at;
    for (std::size_t i = 0; i < row.size(); ++i) at[columns[i]] = row[i];
    EXPECT_EQ(at["weapon"], "摺扇, 改");  // quoted and read back whole
    // Nothing above sets how the run ended, and such a record reads as cap.
    EXPECT_EQ(at["ended"], "cap");
    EXPECT_EQ(at["survival_s"], "150.00");
    // Survival is 150 s, so the 120 s mark was reached and holds a number, while the 180 s mark
    // was not and stays empty. Empty means not reached, which differs from a 0 such as that of
    // band 3.
    const std::pair<const char*, const char*> expected[] = {
        {"kills", "4"},          {"kills_band1", "2"},         {"kills_band2", "1"},
        {"kills_band3", "0"},    {"kills_band4", "1"},         {"kills_Enemy_Rusher", "2"},
        {"kills_other", "1"},    {"kills_by_60s", "2"},        {"kills_by_120s", "3"},
        {"kills_by_180s", ""},   {"damage_total", "11"},       {"damage_Boss_Golem", "5"},
        {"damage_poison", "4"},  {"damage_other", "2"},        {"damage_Enemy_Shooter", "0"},
        {"upgrades", "2"},
    };
    for (const auto& [column, value] : expected) EXPECT_EQ(at[column], value) << column;
}

}  // namespace
}  // namespace arena::app
