// Settings and run-time state: a data file may set the one and is refused when it sets the
// other, naming file, object and field; cloning and scenario paths treat both alike.

#include "engine/EngineSetup.h"
#include "engine/content/ContentError.h"
#include "engine/content/SceneManager.h"
#include "engine/scenario/ScenarioRunner.h"
#include "support/ParamName.h"
#include "support/SceneLoadError.h"
#include "support/TempAssets.h"
#include "support/WorldTestContext.h"

#include <sstream>

namespace arena::test {
namespace {

/// A catalogue line: its price is authored, what has been sold is counted.
struct Line {
    int price = 0;
    int sold = 0;
    template <class V>
    void Reflect(V& v) {
        v.Field("price", price);
        // Declared as state even though it sits in a record, so the refusal must also work below
        // the component's own fields.
        v.State("sold", sold);
    }
};

/// One setting, one piece of state, and records that carry state of their own.
class Tally : public Component {
public:
    int limit = 3;
    int count = 0;
    std::vector<Line> lines;
    template <class V>
    void Reflect(V& v) {
        v.Field("limit", limit);
        // Being listed with State makes loading refuse "count" from a file, while cloning and a
        // scenario path can still reach it.
        v.State("count", count);
        // The list is a setting, but its entries are described by Line::Reflect, so one entry can
        // hold both an allowed "price" and a refused "sold".
        v.Field("lines", lines);
    }
};

class FieldState : public WorldTestContext {
protected:
    TempAssets assets;
    void SetUp() override {
        // The runner in the last test is given only the engine's systems to install, so it too
        // depends on this registration to know "Tally".
        TypeRegistry::Global().Register<Tally>("Tally");
        InstallEngineSystems(*world);
        assets.Prefab("Plain", R"({ "name": "Plain", "components": [ { "type": "Tally" } ] })");
        // This prefab sets state inside the template itself. The file is present in every test of
        // the fixture, and a scene that does not use it still loads.
        assets.Prefab(
            "Primed",
            R"({ "name": "Primed", "components": [ { "type": "Tally", "fields": { "count": 9 } } ] })");
    }
};

struct StateInData {
    // Contains spaces, which a gtest name cannot, so it goes through WhatName() instead of being
    // used as it stands.
    const char* what;
    // JSON text of the scene's single object.
    const char* object;
    std::vector<const char*> says;  // parts of the error text
};

class StateRefused : public FieldState, public ::testing::WithParamInterface<StateInData> {};

TEST_P(StateRefused, NamingFileObjectAndField) {
    assets.Scene("Bad", std::string(R"({ "objects": [ )") + GetParam().object + " ] }");
    std::string error = SceneLoadError("Bad");
    // The scene file is expected in the message in the template case too, where the text must name
    // Primed.json as well, so the whole chain of files can be followed.
    EXPECT_NE(error.find("Bad.json"), std::string::npos) << error;
    for (const char* part : GetParam().says)
        EXPECT_NE(error.find(part), std::string::npos) << error;
    EXPECT_NE(error.find("run-time state, not a setting"), std::string::npos) << error;
}

// The cases place the state at different depths: a component's fields, an override, a prefab the
// scene uses, and an entry of a list. The last one must give the entry's index, "[0]", before the
// field.
INSTANTIATE_TEST_SUITE_P(
    Cases, StateRefused,
    ::testing::Values(
        StateInData{
            "in a scene",
            R"({ "name": "Shop", "components": [ { "type": "Tally", "fields": { "limit": 5, "count": 2 } } ] })",
            {"/Shop: Tally.count"}},
        StateInData{
            "in an override",
            R"({ "prefab": "Plain", "name": "Stall", "overrides": { "Tally": { "count": 1 } } })",
            {"/Stall: Tally.count"}},
        StateInData{"in a template", R"({ "prefab": "Primed" })", {"Primed.json", "Tally.count"}},
        StateInData{
            "in a record",
            R"({ "name": "Shop", "components": [ { "type": "Tally", "fields": { "lines": [ { "price": 4, "sold": 2 } ] } } ] })",
            {"/Shop: Tally.lines: [0]: sold"}}),
    WhatName());

TEST_F(FieldState, SettingsLoadAndStateStartsWhereTheCodeStartsIt) {
    assets.Scene("Good", R"({ "objects": [ { "name": "Shop", "components": [
        { "type": "Tally", "fields": { "limit": 5, "lines": [ { "price": 4 } ] } } ] } ] })");
    ASSERT_EQ(SceneLoadError("Good"), "");
    auto* t = GameObject::Find("Shop")->GetComponent<Tally>();
    EXPECT_EQ(t->limit, 5);
    // The data never mentions the count, so it must still have the value from the member's
    // initialiser.
    EXPECT_EQ(t->count, 0);
    // Stops the test here if the list is empty, because the next line indexes it.
    ASSERT_EQ(t->lines.size(), 1u);
    EXPECT_EQ(t->lines[0].price, 4);
}

TEST_F(FieldState, ACloneCarriesOnWithItsSourcesState) {
    auto* t = Make("Shop")->AddComponent<Tally>();
    t->count = 7;
    // Filled in member order: price 4, sold 2.
    t->lines = {Line{4, 2}};
    auto* copy = Instantiate(t->gameObject())->GetComponent<Tally>();
    // The source was changed at run time after its creation, so 7 shows that a clone copies the
    // present state and not the starting value.
    EXPECT_EQ(copy->count, 7);
    // State inside a record has to come along too, not just the component's own.
    EXPECT_EQ(copy->lines[0].sold, 2);
}

TEST_F(FieldState, ScenarioPathsReadAndSetState) {
    assets.Scene("Run",
                 R"({ "objects": [ { "name": "Shop", "components": [ { "type": "Tally" } ] } ] })");
    std::ostringstream out;
    // The three steps lie five frames apart at a dt of 0.01 and end before 0.2. The first finds 0,
    // so the 4 found by the last must come from the "set" between them.
    int status = ScenarioRunner::Run(
        nlohmann::json::parse(R"({ "scene": "Run", "dt": 0.01, "until": 0.2, "steps": [
        { "at": 0.05, "do": "expect", "path": "/Shop:Tally.count", "equals": 0 },
        { "at": 0.1, "do": "set", "path": "/Shop:Tally.count", "value": 4 },
        { "at": 0.15, "do": "expect", "path": "/Shop:Tally.count", "equals": 4 } ] })"),
        "test", out, [](World& w) { InstallEngineSystems(w); });
    // Status 0 means that the expectations held and that setting state by path was accepted,
    // unlike setting it in a scene file.
    EXPECT_EQ(status, 0) << out.str();
}

}  // namespace
}  // namespace arena::test
