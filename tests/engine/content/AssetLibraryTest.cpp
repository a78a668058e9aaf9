/*
 * Checks that the shipped asset files load, that a file in a directory takes the place of the
 * built-in asset of its name, and that a broken file is reported by its name. Tests with files of
 * their own write them to a temporary folder that lasts for one test, then point LoadDirectory at
 * it.
 */
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/AssetLibrary.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include "support/WorldTestContext.h"

#include <fstream>

namespace arena::test {
namespace {

using AssetFiles = WorldTestContext;

/// Every data file the game ships must load; a broken one would stop the game at start.
TEST_F(AssetFiles, ShippedDefinitionsLoad) {
    EXPECT_EQ(AssetLibrary<Material>::Get().Require("Dissolve")->shader, "Dissolve");
    EXPECT_TRUE(AssetLibrary<Material>::Get().Require("Afterimage")->HasProperty("_Intensity"));
    EXPECT_TRUE(AssetLibrary<Material>::Get().Require("Shield")->HasProperty("_ScanningOffsetY"));
    for (const char* n : {"Character", "Weapon", "SpikeTrap"})
        EXPECT_NE(AssetLibrary<AnimatorController>::Get().Find(n), nullptr) << n;
    for (const char* n : {"StartMusic", "GameMusic", "MainMusic"})
        EXPECT_GT(AssetLibrary<AudioClip>::Get().Require(n)->length, 0) << n;
}

class ScratchFolder : public WorldTestContext {
protected:
    // The running test's name is part of the path, so the tests of this fixture do not share a
    // folder.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("arena-assets-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }
    void Write(const char* file, const char* text) { std::ofstream(dir / file) << text; }
};

TEST_F(ScratchFolder, AFileReplacesTheBuiltInOfItsName) {
    Write("Cube.json", R"({"primitive": "box", "size": [2, 2, 2]})");
    // Must neither make the load fail nor turn up as an asset called "notes".
    Write("notes.txt", "not an asset");
    AssetLibrary<Mesh>::Get().LoadDirectory(dir);
    // A box of size 2 reaches 1 from its centre, so a largest x of 1 shows that the file's cube
    // was taken.
    EXPECT_NEAR(AssetLibrary<Mesh>::Get().Require("Cube")->Bounds().second.x, 1.0f, 1e-6f);
    EXPECT_EQ(AssetLibrary<Mesh>::Get().Find("notes"), nullptr);
}

TEST_F(ScratchFolder, ABrokenFileIsAContentErrorNamingIt) {
    struct Case {
        const char* text;
        const char* says;
    };
    // The first text is valid JSON with a number where text belongs, so the error must name the
    // field. The second is not JSON at all.
    for (Case c : {Case{"{\"shader\": 5}", "\"shader\""}, Case{"{not json", "not valid JSON"}}) {
        Write("Broken.json", c.text);
        try {
            AssetLibrary<Material>::Get().LoadDirectory(dir);
            ADD_FAILURE() << c.text;
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find("Broken.json"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace arena::test
