/*
 * Checks the preference store through its public calls and through the prefs.json it keeps in a
 * scratch data folder. The store also holds its values in memory, shared by the whole process, so
 * a test that puts a file in place by hand calls Reload before it reads. Bad input falls into two
 * kinds: a file that cannot be used as a whole is moved aside with a log line, while a single bad
 * value costs only its own key.
 */
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/Preferences.h"
#include "support/ScratchFolder.h"
#include "support/WorldTestContext.h"

#include <sys/stat.h>

#include <cstdint>
#include <fstream>

namespace arena::test {
namespace {

class PreferencesStore : public ::testing::Test {
protected:
    // The store outlives a test, so both ends drop what it holds. TearDown runs before data is
    // destroyed.
    void SetUp() override { Preferences::Reload(); }
    void TearDown() override { Preferences::Reload(); }
    ScopedDataFolder data;
    // Initialised from data, which must stay declared above it.
    const std::filesystem::path& folder_ = data.Path();
};

TEST_F(PreferencesStore, AbsentKeysReadZeroAndWritesSurviveAReopen) {
    EXPECT_EQ(Preferences::GetInt("BGM"), 0);
    EXPECT_FALSE(Preferences::HasKey("BGM"));
    Preferences::SetInt("BGM", 1);
    // A stored 0 reads the same as an absent key; only HasKey tells them apart.
    Preferences::SetInt("Effect", 0);
    Preferences::Reload();  // as after a restart
    EXPECT_EQ(Preferences::GetInt("BGM"), 1);
    EXPECT_TRUE(Preferences::HasKey("Effect"));
    for (auto& e : std::filesystem::directory_iterator(folder_))
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos)
            << "no temporary file is left";
}

// Whether a file in the folder starts with `prefix`.
bool Holds(const std::filesystem::path& folder, const std::string& prefix) {
    for (auto& e : std::filesystem::directory_iterator(folder))
        if (e.path().filename().string().starts_with(prefix)) return true;
    return false;
}

TEST_F(PreferencesStore, DamagedFileIsKeptAsideAndReadsEmpty) {
    for (const char* contents : {"{ not json", "[1, 2]", "{\"BGM\": 1, \"BGM\": 0}", "\"BGM\""}) {
        std::ofstream(Preferences::File()) << contents;
        Preferences::Reload();
        LogCapture log;
        // The file is read by this call and not by Reload, so a capture set up between the two
        // sees the warning.
        EXPECT_EQ(Preferences::GetInt("BGM"), 0) << contents;
        EXPECT_TRUE(log.Contains("damaged")) << contents;
        bool kept = false;
        for (auto& e : std::filesystem::directory_iterator(folder_)) {
            if (e.path().filename().string().find("prefs.json.damaged-") != 0) continue;
            std::ifstream in(e.path());
            std::string text((std::istreambuf_iterator<char>(in)), {});
            // Files set aside in earlier rounds are still in the folder, so it is enough that one
            // of them has this round's text.
            kept |= text == contents;
        }
        EXPECT_TRUE(kept) << "the damaged file is kept, not overwritten: " << contents;
        Preferences::SetInt("BGM", 1);
        Preferences::Reload();
        EXPECT_EQ(Preferences::GetInt("BGM"), 1);
    }
}

// A named pipe or a folder in the file's place is refused at once (reading would wait for a
// writer for ever) and moved aside, so that the preferences can be saved again.
TEST_F(PreferencesStore, SomethingOtherThanAFileInItsPlaceIsRefusedWithoutWaiting) {
    for (const char* kind : {"pipe", "folder"}) {
        const std::filesystem::path file = Preferences::File();
        if (std::string(kind) == "pipe")
            ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
        else
            std::filesystem::create_directory(file);
        Preferences::Reload();
        LogCapture log;
        // The default comes back because nothing was read: 7 cannot be mistaken for the usual 0.
        EXPECT_EQ(Preferences::GetInt("Effect", 7), 7) << kind;
        EXPECT_TRUE(log.Contains("not a regular file")) << kind;
        Preferences::SetInt("Effect", 1);
        Preferences::Reload();
        EXPECT_EQ(Preferences::GetInt("Effect"), 1) << kind;
        // By now a regular file stands here, and the next round needs the path free to make its
        // folder.
        std::filesystem::remove(file);
    }
}

// A value of the wrong kind costs that one setting: it reads as absent and the others stay.
TEST_F(PreferencesStore, AValueOfTheWrongKindIsResetAlone) {
    struct Case {
        const char* value;
    };
    // 2147483648 and -2147483649 lie one beyond each end of a 32-bit int, while MusicVolume holds
    // the lowest number that fits and is kept. 1.9 is not cut to 1, and true is not taken as 1.
    for (Case c : {Case{"true"}, Case{"1.9"}, Case{"1e30"}, Case{"\"loud\""}, Case{"2147483648"},
                   Case{"-2147483649"}, Case{"null"}, Case{"[1]"}}) {
        std::ofstream(Preferences::File())
            << "{\"BGM\": " << c.value << ", \"Effect\": 1, \"MusicVolume\": -2147483648}";
        Preferences::Reload();
        LogCapture log;
        EXPECT_FALSE(Preferences::HasKey("BGM")) << c.value;
        EXPECT_TRUE(log.Contains("\"BGM\"")) << c.value;
        EXPECT_EQ(Preferences::GetInt("Effect"), 1) << c.value;
        EXPECT_EQ(Preferences::GetInt("MusicVolume"), INT32_MIN) << c.value;
        EXPECT_FALSE(Holds(folder_, "prefs.json.damaged-")) << "nothing is set aside: " << c.value;
        Preferences::SetInt("Effect", 0);  // the next save leaves the bad value out
        std::ifstream in(Preferences::File());
        std::string text((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(text.find("BGM"), std::string::npos) << text;
    }
}

TEST_F(PreferencesStore, FollowTheDataFolderWhenItIsPointedElsewhere) {
    Preferences::SetInt("BGM", 3);
    {
        ScopedDataFolder other;  // no Reload: the store notices the folder changed
        EXPECT_FALSE(Preferences::HasKey("BGM")) << "the first folder's values stay there";
        Preferences::SetInt("Effect", 1);
        std::ifstream in(other.Path() / "prefs.json");
        std::string text((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(text.find("BGM"), std::string::npos) << text;
    }
    // The inner folder has gone out of scope and the first is in force again: BGM comes back, and
    // Effect, written only in the other, is not carried over.
    EXPECT_EQ(Preferences::GetInt("BGM"), 3);
    EXPECT_FALSE(Preferences::HasKey("Effect"));
}

}  // namespace
}  // namespace arena::test
