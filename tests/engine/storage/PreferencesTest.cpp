#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/Preferences.h"
#include "support/ScratchFolder.h"
#include "support/WorldTestContext.h"

#include <fstream>

namespace arena::test {
namespace {

class PreferencesStore : public ::testing::Test {
protected:
    void SetUp() override { Preferences::Reload(); }
    void TearDown() override { Preferences::Reload(); }
    ScopedDataFolder data;
    const std::filesystem::path& folder_ = data.Path();
};

TEST_F(PreferencesStore, AbsentKeysReadZeroAndWritesSurviveAReopen) {
    EXPECT_EQ(Preferences::GetInt("BGM"), 0);
    EXPECT_FALSE(Preferences::HasKey("BGM"));
    Preferences::SetInt("BGM", 1);
    Preferences::SetInt("Effect", 0);
    Preferences::Reload();  // as after a restart
    EXPECT_EQ(Preferences::GetInt("BGM"), 1);
    EXPECT_TRUE(Preferences::HasKey("Effect"));
    for (auto& e : std::filesystem::directory_iterator(folder_))
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos)
            << "no temporary file is left";
}

TEST_F(PreferencesStore, DamagedFileIsKeptAsideAndReadsEmpty) {
    struct Case {
        const char* contents;
    };
    for (Case c : {Case{"{ not json"}, Case{"[1, 2]"}, Case{"{\"BGM\": \"loud\"}"}}) {
        std::ofstream(Preferences::File()) << c.contents;
        Preferences::Reload();
        LogCapture log;
        EXPECT_EQ(Preferences::GetInt("BGM"), 0) << c.contents;
        EXPECT_TRUE(log.Contains("damaged")) << c.contents;
        bool kept = false;
        for (auto& e : std::filesystem::directory_iterator(folder_)) {
            if (e.path().filename().string().find("prefs.json.damaged-") != 0) continue;
            std::ifstream in(e.path());
            std::string text((std::istreambuf_iterator<char>(in)), {});
            kept |= text == c.contents;
        }
        EXPECT_TRUE(kept) << "the damaged file is kept, not overwritten: " << c.contents;
        Preferences::SetInt("BGM", 1);
        Preferences::Reload();
        EXPECT_EQ(Preferences::GetInt("BGM"), 1);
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
    EXPECT_EQ(Preferences::GetInt("BGM"), 3);
    EXPECT_FALSE(Preferences::HasKey("Effect"));
}

}  // namespace
}  // namespace arena::test
