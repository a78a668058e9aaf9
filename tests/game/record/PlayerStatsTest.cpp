/*
 * Runs PlayerStats against a data folder made for the test and checks when the player's record
 * reaches the disk and which component owns it. Making an owner loads the record, or writes a
 * default one when no usable record is found. Changes stay in memory until Save. A restart is
 * played by destroying the world, creating a new one and making another owner, which then has only
 * the file to go by.
 */
#include "engine/storage/DataDirectory.h"
#include "game/record/PlayerStats.h"
#include "support/ScratchFolder.h"
#include "support/WorldTestContext.h"

#include <fstream>

namespace arena::test {
namespace {

using game::PlayerStats;

class PlayerStatsOwner : public WorldTestContext {
protected:
    ScopedDataFolder data;
    PlayerStats* MakeOwner(const std::string& name = "Stats") {
        return Make(name)->AddComponent<PlayerStats>();
    }
    std::filesystem::path RecordFile() const {
        return PlayerStats::RecordFolder() / "playerData.bin";
    }
};

TEST_F(PlayerStatsOwner, FirstStartWritesTheDefaultRecord) {
    PlayerStats* stats = MakeOwner();
    const game::PlayerData& d = stats->GetPlayerData();
    EXPECT_EQ(d.GetId(), "000000");
    EXPECT_EQ(d.GetCoins(), 2000);
    EXPECT_EQ(d.EquipmentId(), "ie00");
    EXPECT_TRUE(std::filesystem::exists(RecordFile()));
    EXPECT_EQ(PlayerStats::Instance.get().Get(), stats);
}

TEST_F(PlayerStatsOwner, SecondOwnerIsGoneAtOnceAndTheFirstKeepsItsRecord) {
    PlayerStats* first = MakeOwner("First");
    first->GetPlayerData().AddCoins(5);
    Ref<GameObject> second = &MakeOwner("Second")->gameObject();
    EXPECT_FALSE(second);
    EXPECT_EQ(PlayerStats::Instance.get().Get(), first);
    // 2005 is the default 2000 plus the 5 added above, so the second owner neither reloaded nor
    // reset the record.
    EXPECT_EQ(first->GetPlayerData().GetCoins(), 2005);
}

TEST_F(PlayerStatsOwner, RecordReachesTheFileOnlyWhenSaved) {
    PlayerStats* stats = MakeOwner();
    stats->GetPlayerData().AddCoins(100);
    world.reset();  // quitting without a save loses the change
    world = std::make_unique<World>();
    EXPECT_EQ(MakeOwner()->GetPlayerData().GetCoins(), 2000);
    PlayerStats::Instance->GetPlayerData().AddCoins(100);
    PlayerStats::Instance->Save();
    world.reset();
    world = std::make_unique<World>();
    // The default 2000 plus the one saved 100. A result of 2200 would mean that the unsaved 100
    // had also reached the file.
    EXPECT_EQ(MakeOwner()->GetPlayerData().GetCoins(), 2100);
}

TEST_F(PlayerStatsOwner, DamagedRecordIsKeptAsideAndADefaultRecordTakesItsPlace) {
    // An output stream does not create missing folders, so without this the damaged file would
    // never be written.
    std::filesystem::create_directories(PlayerStats::RecordFolder());
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before the owner reads it.
    std::ofstream(RecordFile(), std::ios::binary) << "not a record";
    LogCapture log;
    PlayerStats* stats = MakeOwner();
    EXPECT_EQ(stats->GetPlayerData().GetCoins(), 2000);
    int aside = 0;
    // Each comparison adds 0 or 1, so the sum counts the files set aside, whatever follows the
    // prefix in their names.
    for (auto& e : std::filesystem::directory_iterator(PlayerStats::RecordFolder()))
        aside += e.path().filename().string().starts_with("playerData.bin.damaged-");
    EXPECT_EQ(aside, 1);
    EXPECT_TRUE(std::filesystem::exists(RecordFile()));
}

TEST_F(PlayerStatsOwner, DumpsListEntriesInDictionaryOrder) {
    PlayerStats* stats = MakeOwner();
    stats->GetPlayerData().GetPurchaseRecord().Set("手槍", 1);
    stats->GetPlayerData().GetPurchaseRecord().Set("散彈槍", 2);
    LogCapture log;
    stats->ShowPurchasRecord();
    ASSERT_EQ(log.lines.size(), 4u);
    EXPECT_EQ(log.lines[0].second, "Show Purchas Record ===============");
    EXPECT_EQ(log.lines[1].second, "ID:手槍 Num Of Purchases:1");
    EXPECT_EQ(log.lines[2].second, "ID:散彈槍 Num Of Purchases:2");
    EXPECT_EQ(log.lines[3].second, "End ===============");
}

}  // namespace
}  // namespace arena::test
