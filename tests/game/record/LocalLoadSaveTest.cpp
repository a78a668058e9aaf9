/*
 * Checks how the player's record is stored on disk: saving, loading, and what happens to files
 * that cannot be read. Each test works in a scratch folder and puts files there through the store
 * or by writing raw bytes. It then looks at the load result, the names left in the folder and the
 * captured warnings. The rule behind most tests is that an unreadable file is moved aside under a
 * new name and never overwritten. The last test kills a writing process again and again to show
 * that a save is all or nothing.
 */
#include "game/record/LocalLoadSave.h"

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "game/record/RecordCodec.h"
#include "support/RecordFixtures.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace arena::game {
namespace {

using namespace std::chrono_literals;

class LocalLoadSaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink keeps warnings and worse only, so a test can count them without the chatter of
        // normal saves. It writes into this fixture, so TearDown has to remove it before the
        // fixture goes.
        sink_ = Log::AddSink([this](LogLevel level, std::string_view line) {
            if (level >= LogLevel::Warning) lines_.emplace_back(line);
        });
    }
    void TearDown() override { Log::RemoveSink(sink_); }

    std::filesystem::path Folder() const { return folder_.Path() / "save" / "player"; }
    // Gives a new store on each call, so a second Store() can know only what is on disk. The clock
    // stands still at a quarter past midnight, which makes the names of files kept aside
    // predictable: they end in 001500.
    LocalLoadSave Store() const {
        return LocalLoadSave(Folder(), "playerData.bin", [] {
            return std::chrono::system_clock::time_point(
                       std::chrono::sys_days(std::chrono::year(2026) / 12 / 23)) +
                   15min;
        });
    }
    // Puts raw bytes in the record's place without going through the store. The temporary stream
    // closes at the end of the statement, so a following Load sees all of them.
    void WriteFile(const std::vector<std::uint8_t>& bytes) const {
        std::filesystem::create_directories(Folder());
        std::ofstream(Folder() / "playerData.bin", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    std::vector<std::string> FolderNames() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(Folder()))
            names.push_back(e.path().filename().string());
        // A directory is listed in no fixed order, so the names are sorted before they are
        // compared.
        std::sort(names.begin(), names.end());
        return names;
    }

    test::ScratchFolder folder_;
    std::vector<std::string> lines_;
    int sink_ = 0;
};

TEST_F(LocalLoadSaveTest, NoFolderNoFileGivesNothingAndSaveCreatesBoth) {
    LocalLoadSave store = Store();
    // A missing file is a normal first start: nothing is loaded and, as the end of the test
    // checks, nothing is warned about.
    EXPECT_FALSE(store.Load());
    EXPECT_TRUE(store.Save(PlayerData()));
    // The exact list also proves that saving leaves no temporary file beside the record.
    EXPECT_EQ(FolderNames(), std::vector<std::string>{"playerData.bin"});
    EXPECT_EQ(test::GoldenFile("default.bin"), *AtomicFile::Read(store.Path(), 1 << 20));
    EXPECT_EQ(store.Load(), PlayerData());
    EXPECT_TRUE(lines_.empty());
}

TEST_F(LocalLoadSaveTest, SaveReplacesTheRecord) {
    LocalLoadSave store = Store();
    store.Save(PlayerData());
    store.Save(test::EntriesRecord());
    // A separate store reads the file back, so the result comes from disk and not from the object
    // that saved it.
    EXPECT_EQ(LocalLoadSave(Folder(), "playerData.bin").Load(), test::EntriesRecord());
    EXPECT_EQ(FolderNames(), std::vector<std::string>{"playerData.bin"});
}

TEST_F(LocalLoadSaveTest, DamagedFileIsKeptAsideWithOneWarning) {
    std::vector<std::uint8_t> damaged = test::GoldenFile("entries.bin");
    damaged.resize(damaged.size() / 2);
    WriteFile(damaged);
    LocalLoadSave store = Store();
    EXPECT_FALSE(store.Load());
    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_NE(lines_[0].find("playerData.bin"), std::string::npos) << lines_[0];
    EXPECT_NE(lines_[0].find("truncated"), std::string::npos) << lines_[0];
    EXPECT_EQ(store.KeptAside(), Folder() / "playerData.bin.damaged-20261223-001500");
    EXPECT_EQ(*AtomicFile::Read(store.KeptAside(), 1 << 20), damaged);
    // The damaged file has left the record's name free, so this save goes through and both files
    // stay side by side.
    store.Save(PlayerData());
    EXPECT_EQ(FolderNames(), (std::vector<std::string>{"playerData.bin",
                                                       "playerData.bin.damaged-20261223-001500"}));
}

TEST_F(LocalLoadSaveTest, ASecondDamagedFileInTheSameSecondGetsItsOwnName) {
    for (int i = 0; i < 2; ++i) {
        // A single byte is no record, so each Load moves the file aside. The fixed clock asks for
        // the same name both times, and the second file gets "-2" added.
        WriteFile({std::uint8_t(i)});
        EXPECT_FALSE(Store().Load());
    }
    EXPECT_EQ(FolderNames(),
              (std::vector<std::string>{"playerData.bin.damaged-20261223-001500",
                                        "playerData.bin.damaged-20261223-001500-2"}));
}

TEST_F(LocalLoadSaveTest, AFileThatCannotBeReadIsKeptAsideToo) {
    std::filesystem::create_directories(Folder() / "playerData.bin");  // a folder in its place
    EXPECT_FALSE(Store().Load());
    EXPECT_TRUE(std::filesystem::is_directory(Folder() / "playerData.bin.damaged-20261223-001500"));
}

// Opening a named pipe for reading waits for a writer: the store must not, it moves the pipe
// aside like any file it cannot read and starts a new record.
TEST_F(LocalLoadSaveTest, ANamedPipeInItsPlaceIsKeptAsideWithoutWaiting) {
    std::filesystem::create_directories(Folder());
    ASSERT_EQ(::mkfifo((Folder() / "playerData.bin").c_str(), 0600), 0);
    LocalLoadSave store = Store();
    EXPECT_FALSE(store.Load());
    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_NE(lines_[0].find("not a regular file (a named pipe)"), std::string::npos) << lines_[0];
    EXPECT_TRUE(store.Save(PlayerData()));
    EXPECT_EQ(Store().Load(), PlayerData());
}

// One flipped byte in the member name KeyValuePairs once read as "no entries": everything
// bought was gone and the next save made it final. Now it is a damaged file, kept aside.
TEST_F(LocalLoadSaveTest, ADictionaryWhoseMembersDoNotAddUpIsKeptAsideNotEmptied) {
    PlayerData owned;
    // One bought weapon gives the record something to lose, so a load that quietly emptied the
    // dictionary would matter.
    owned.purchaseRecord.Set("手槍", 1);
    std::vector<std::uint8_t> bytes = RecordCodec::Encode(owned);
    const std::string name = "KeyValuePairs";
    auto at = std::search(bytes.begin(), bytes.end(), name.begin(), name.end());
    ASSERT_NE(at, bytes.end());
    // Turns the fifth letter of the first match into X. The length stays the same, so the name
    // alone is wrong and nothing is cut off.
    at[4] = 'X';
    WriteFile(bytes);
    LocalLoadSave store = Store();
    EXPECT_FALSE(store.Load());
    EXPECT_EQ(*AtomicFile::Read(store.KeptAside(), 1 << 20), bytes) << "what the player owns is kept";
}

TEST_F(LocalLoadSaveTest, AnUnreadableFileThatCannotBeMovedIsNeverSavedOver) {
    // A name so long that no ".damaged-..." name fits beside it: keeping it aside fails.
    const std::string name(240, 'p');
    std::filesystem::create_directories(Folder());
    std::ofstream(Folder() / name) << "junk";
    // The suffix of ".damaged-", date and time adds 24 characters to the 240, and 264 is over the
    // usual limit of 255 for a file name.
    LocalLoadSave store(Folder(), name);
    EXPECT_FALSE(store.Load());
    // Saving has to refuse here, because the unreadable file is still in place and would be lost.
    // The load and the refused save log one warning each.
    EXPECT_FALSE(store.Save(PlayerData()));
    ASSERT_EQ(lines_.size(), 2u);
    EXPECT_NE(lines_[0].find("nor kept aside"), std::string::npos) << lines_[0];
    EXPECT_EQ(*AtomicFile::Read(store.Path(), 100),
              (std::vector<std::uint8_t>{'j', 'u', 'n', 'k'}));
}

TEST_F(LocalLoadSaveTest, OversizedFileIsNotARecord) {
    // One byte over the limit is enough. The zeros are no record either, so the message is what
    // shows that the size was the reason.
    WriteFile(std::vector<std::uint8_t>(LocalLoadSave::kMaxFileBytes + 1, 0));
    EXPECT_FALSE(Store().Load());
    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_NE(lines_[0].find("larger than"), std::string::npos);
}

TEST_F(LocalLoadSaveTest, LeftoversOfAKilledWriterAreRemovedOnLoad) {
    Store().Save(PlayerData());
    // Stands in for the temporary file of a save that was cut short. Load removes it and still
    // returns the finished record.
    std::ofstream(Folder() / "playerData.bin.tmp-abc123") << "partial";
    EXPECT_EQ(Store().Load(), PlayerData());
    EXPECT_EQ(FolderNames(), std::vector<std::string>{"playerData.bin"});
}

// Kills a child at random moments while it saves two records in turn: the file must always
// read back as one of them, whole. 200 kills in CI; ARENA_SAVE_KILLS=20000 runs a long one.
TEST_F(LocalLoadSaveTest, KillingTheWriterAtAnyMomentLeavesAWholeRecord) {
    const PlayerData a = test::LargeRecord(200), b = test::EntriesRecord();
    LocalLoadSave store = Store();
    // A whole record is on disk before the first kill, so even a child that dies before its first
    // save leaves something to read.
    ASSERT_TRUE(store.Save(a));
    const char* kills = std::getenv("ARENA_SAVE_KILLS");
    // atoi gives 0 for text that is no number, and max raises that to one attempt so the loop
    // still runs.
    const int attempts = kills ? std::max(1, std::atoi(kills)) : 200;
    std::mt19937 random(20261223);
    for (int attempt = 0; attempt < attempts; ++attempt) {
        // The pipe tells the parent that the child is running. The parent waits for one byte, so
        // the random delay is not used up by the fork.
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            (void)!::write(ready[1], "r", 1);
            // The child saves until it is killed and never leaves this loop, so it cannot go on to
            // run the rest of the test program.
            for (int i = 0;; ++i) store.Save(i % 2 ? a : b);
        }
        ::close(ready[1]);
        char c;
        (void)!::read(ready[0], &c, 1);
        ::close(ready[0]);
        // Waits 0 to 2999 microseconds, so the kill falls at different points of a save. The fixed
        // seed repeats the same delays on every run, though not the same timing of the processes.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        // Reads the file directly and not through Load, which would move a broken file aside. The
        // child has been waited for, so nothing writes any more.
        const PlayerData read = RecordCodec::Decode(*AtomicFile::Read(store.Path(), 1 << 22));
        ASSERT_TRUE(read == a || read == b) << "attempt " << attempt;
    }
    // This Load clears the temporary files that killed children left, which is why the folder then
    // holds the record alone.
    EXPECT_TRUE(Store().Load());
    EXPECT_EQ(FolderNames(), std::vector<std::string>{"playerData.bin"});
}

}  // namespace
}  // namespace arena::game
