// Project settings: the shipped file reads as written, and every damaged copy is refused with
// the file, the field and the reason.

#include "engine/content/AssetPaths.h"
#include "engine/content/ContentError.h"
#include "engine/content/ProjectSettings.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace arena::test {
namespace {

// Loads the text as a project.json in a folder of its own and returns what the error says, or an
// empty string if the load succeeds. An empty result contains none of the expected messages, so a
// damaged copy that loads still fails its row.
std::string LoadError(const std::string& text) {
    ScratchFolder folder;
    const auto file = folder.Path() / "project.json";
    // The stream is a temporary and closes at the end of this statement, so the text is on disk
    // before Load opens the file.
    std::ofstream(file) << text;
    try {
        ProjectSettings::Load(file);
    } catch (const ContentError& e) {
        return e.what();
    }
    return "";
}

TEST(ProjectSettingsFile, TheShippedOneReads) {
    const ProjectSettings s = ProjectSettings::Load(AssetPaths::Project());
    EXPECT_FLOAT_EQ(s.fixedTimestep, 0.02f);
    EXPECT_EQ(s.LayerIndex("Poison"), 19);
    // Stops the test on null, because the next line reads through the pointer.
    ASSERT_NE(s.FindAxis("Horizontal"), nullptr);
    EXPECT_EQ(s.FindAxis("Horizontal")->positive, "D");
    EXPECT_FLOAT_EQ(s.navigation.cellSize, 0.2f);
}

TEST(ProjectSettingsFile, EveryDamagedCopyIsRefusedWithItsField) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Each message is only a part of the error, and it follows the nesting of the data: a bad key
    // in the first button reads "input: buttons: [0]: key". 1e999 is past the largest double,
    // about 1.8e308, so the JSON parser refuses it before any range is checked. 99999999999 does
    // not fit a 32-bit integer and must give the same range message as 32, not wrap round to some
    // valid layer.
    const Case cases[] = {
        {R"({ "fixedTimestep": 1e-9 })",
         "project.json: fixedTimestep: 1e-09 is outside 0.001 to 0.1"},
        {R"({ "fixedTimestep": 0 })", "fixedTimestep: 0 is outside 0.001 to 0.1"},
        {R"({ "fixedTimestep": "fast" })", "fixedTimestep: expected a number, found a string"},
        {R"({ "fixedTimestep": 1e999 })", "project.json: not valid JSON: number overflow"},
        {R"({ "fixedTimestpe": 0.02 })", "unknown field \"fixedTimestpe\""},
        {R"({ "tags": ["Untagged", 5] })", "tags: [1]: expected a string, found a whole number"},
        {R"({ "input": { "axes": { "name": "Horizontal" } } })", "input: axes: expected a list"},
        {R"({ "input": { "axes": [ { "positive": "D" } ] } })",
         "input: axes: [0]: name: an axis needs a name"},
        {R"({ "input": { "axes": [ { "name": "H", "gravity": -1 } ] } })",
         "input: axes: [0]: gravity: -1 is outside 0 to 1000"},
        {R"({ "input": { "axes": [ { "name": "H", "snap": 1 } ] } })", "snap: expected a boolean"},
        {R"({ "input": { "buttons": [ { "name": "Jump", "key": 32 } ] } })",
         "input: buttons: [0]: key: expected a string"},
        {R"({ "navigation": { "cellSize": 0.001 } })",
         "navigation: cellSize: 0.001 is outside 0.05 to 10"},
        {R"({ "navigation": { "agentMaxSlope": 400 } })",
         "navigation: agentMaxSlope: 400 is outside 0 to 90"},
        {R"({ "navigation": { "layers": "Ground" } })", "navigation: layers: expected a list"},
        {R"({ "layers": { "32": "Sky" } })", "layers.32: layer indices run from 0 to 31"},
        {R"({ "layers": { "99999999999": "Sky" } })", "layer indices run from 0 to 31"},
        {R"({ "layers": { "-1": "Sky" } })", "layer indices run from 0 to 31"},
        {R"({ "layers": { "3": 3 } })", "layers.3: expected a name"},
        {R"({ "ignoreCollisions": [ ["Default", "Lava"] ] })",
         "ignoreCollisions[0]: names a layer"},
        {R"({ "fixedTimestep": 0.02, "fixedTimestep": 0.01 })",
         "the key \"fixedTimestep\" appears twice"},
        {R"([ 0.02 ])", "(top): expected an object"},
    };
    for (const Case& c : cases) {
        const std::string error = LoadError(c.text);
        // Prints the damaged text beside the error it gave, since the rows share this one check.
        EXPECT_NE(error.find(c.message), std::string::npos) << c.text << "\n  gave: " << error;
    }
}

}  // namespace
}  // namespace arena::test
