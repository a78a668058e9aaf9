/*
 * Runs whole scenarios from JSON text against a small scene and checks the exit status and the
 * lines written. The fixture registers a component and writes the scene; its Run helper parses the
 * text, hands it to ScenarioRunner and gives back status and output. Steps reach the component
 * through the names its Reflect lists, and a path starting with the bare type name also needs the
 * registered lookup and the instance set in Awake. Status 0 means that all held, 1 that an
 * expectation failed or never ran, 2 that the scenario itself is bad.
 */
#include "engine/EngineSetup.h"
#include "engine/input/Input.h"
#include "engine/scenario/ScenarioRunner.h"
#include "support/ParamName.h"
#include "support/TempAssets.h"
#include "support/WorldTestContext.h"

#include <sstream>

namespace arena::test {
// The order gives the numbers 0, 1 and 2 that the scenarios compare with and set, and the names
// below must follow it.
enum class Gait { Still, Walk, Run };
}  // namespace arena::test

// The inner namespaces are closed around this because a specialisation has to stand in a namespace
// that encloses the template. It comes before Counter, whose Reflect uses the enumeration.
template <>
struct arena::EnumNames<arena::test::Gait> {
    static constexpr std::array<const char*, 3> names{"Still", "Walk", "Run"};
};

namespace arena::test {
namespace {

/// A value record: a plain struct that lists its fields.
struct Purse {
    int coins = 0;
    std::string owner;
    template <class V>
    void Reflect(V& v) {
        // These names are the last part of a path, as in Counter.purse.coins, and the keys of the
        // whole record when it is compared with an object.
        v.Field("coins", coins);
        v.Field("owner", owner);
    }
};

/// A little run state for scenarios to poke at.
class Counter : public Component {
public:
    // The Counter that a path beginning with the bare type name reaches, through the lookup given
    // to the registry in SetUp.
    static inline ClassWide<Ref<Counter>> Instance;
    int points = 0;
    float time = 0;
    Ref<GameObject> panel;
    std::vector<Ref<GameObject>> list;
    Gait gait = Gait::Walk;
    Purse purse{3, "Mia"};
    void Awake() override {
        if (!Instance.get()) Instance = Ref<Counter>(this);
    }
    void Update() override {
        // Game time stands still at a time scale of 0, but Update still runs, or the second Escape
        // could not set the scale back to 1.
        time = Time::GameTime();
        if (Input::GetKeyDown(KeyCode::Escape))
            Time::SetTimeScale(Time::TimeScale() == 0 ? 1.0f : 0.0f);
    }
    void Add(int n) { points += n; }
    int Total() const { return points * 2; }
    int Times(int n, std::string) const { return points * n; }
    template <class V>
    void Reflect(V& v) {
        // Scenario paths and the scene's "fields" use the names given here, so renaming one breaks
        // the JSON texts below. Op makes methods reachable: Add by a call step, Total and Times by
        // an expect, Times with its arguments written in the path.
        v.Field("points", points);
        v.Field("time", time);
        v.Field("panel", panel);
        v.Field("list", list);
        v.Field("gait", gait);
        v.State("purse", purse);
        v.Op("Add", &Counter::Add);
        v.Op("Total", &Counter::Total);
        v.Op("Times", &Counter::Times);
    }
};

class Scenarios : public ::testing::Test {
protected:
    TempAssets assets;
    void SetUp() override {
        // Registered before any scenario runs, since the scene names the type.
        TypeRegistry::Global().Register<Counter>("Counter",
                                                 [] { return Counter::Instance.get().Get(); });
        // The order of the list matters: list[0] is the inactive Panel and list[1] the Game that
        // holds the Counter.
        assets.Scene("Run", R"({ "objects": [
            { "name": "Panel", "active": false },
            { "name": "Game", "components": [ { "type": "Counter", "fields": { "panel": "/Panel", "list": ["/Panel", "/Game"] } } ] } ] })");
    }
    // out may be left null when only the status matters; otherwise it is filled whatever the
    // status is. The callback puts the engine's systems into the world the runner uses.
    int Run(const std::string& json, std::string* out = nullptr) {
        std::ostringstream lines;
        int status = ScenarioRunner::Run(nlohmann::json::parse(json), "test", lines,
                                         [](World& w) { InstallEngineSystems(w); });
        if (out) *out = lines.str();
        return status;
    }
};

TEST_F(Scenarios, StepsRunOnTimeAndExpectationsHold) {
    std::string out;
    // Escape stops the game from 0.2 to 0.4, so game time 0.3 comes near 0.5 of real time; the
    // tolerance of 0.011 is just over one frame. Points are set to 5 and raised by 2 to 7, which
    // gives 7 * 2 = 14 for Total and 7 * 3 = 21 for Times. The panel is switched on at 0.7, ahead
    // of the snapshot that must show it active.
    int status = Run(R"json({ "scene": "Run", "dt": 0.01, "until": 1.0, "steps": [
        { "at": 0, "do": "set", "path": "Counter.points", "value": 5 },
        { "at": 0.2, "do": "key_down", "key": "Escape" },
        { "at": 0.21, "do": "key_up", "key": "Escape" },
        { "at": 0.3, "do": "expect", "path": "Time.timeScale", "equals": 0 },
        { "at": 0.4, "do": "key_down", "key": "Escape" },
        { "at": 0.5, "do": "call", "path": "/Game:Counter.Add", "args": [2] },
        { "atGame": 0.3, "do": "expect", "path": "Counter.time", "near": 0.3, "tolerance": 0.011 },
        { "at": 0.6, "do": "expect", "path": "Counter.points", "equals": 7 },
        { "at": 0.6, "do": "expect", "path": "Counter.panel.active", "equals": false },
        { "at": 0.6, "do": "expect", "path": "Counter.list.count", "greater": 1 },
        { "at": 0.6, "do": "expect", "path": "Counter.list[1]:Counter.points", "less": 8 },
        { "at": 0.6, "do": "expect", "count": { "name": "Game" }, "equals": 1 },
        { "at": 0.7, "do": "set", "path": "Counter.panel.active", "value": true },
        { "at": 0.6, "do": "expect", "path": "Counter.Total", "equals": 14 },
        { "at": 0.6, "do": "expect", "path": "/Game:Counter.Times(3, 倍)", "equals": 21 },
        { "at": 0.6, "do": "set", "path": "Mixer.BGMSound", "value": -80 },
        { "at": 0.6, "do": "expect", "path": "Mixer.BGMSound", "equals": -80 },
        { "at": 0.7, "do": "snapshot", "paths": ["Counter.points", "Scene.name", "/Panel.active"] } ] })json",
                     &out);
    EXPECT_EQ(status, 0) << out;
    // The values come out sorted by key, not in the order asked: "/" sorts before the letters.
    EXPECT_NE(out.find(R"("values":{"/Panel.active":true,"Counter.points":7,"Scene.name":"Run"})"),
              std::string::npos)
        << out;
}

TEST_F(Scenarios, EnumerationsCompareByNameOrNumberRecordsOpenByFieldAndObjectsMove) {
    std::string out;
    // Walk is number 1, so it equals both forms and lies above 0 and below 2. The whole record is
    // compared after coins went from 3 to 9. Panel has no parent, so its local position equals its
    // position, and being inactive does not stop it from moving.
    int status = Run(R"json({ "scene": "Run", "dt": 0.01, "until": 0.5, "steps": [
        { "at": 0.1, "do": "expect", "path": "Counter.gait", "equals": "Walk" },
        { "at": 0.1, "do": "expect", "path": "Counter.gait", "equals": 1 },
        { "at": 0.1, "do": "expect", "path": "Counter.gait", "greater": 0 },
        { "at": 0.1, "do": "expect", "path": "Counter.gait", "less": 2 },
        { "at": 0.1, "do": "set", "path": "Counter.gait", "value": 2 },
        { "at": 0.1, "do": "expect", "path": "Counter.gait", "equals": "Run" },
        { "at": 0.1, "do": "expect", "path": "/Game:Counter.purse.coins", "equals": 3 },
        { "at": 0.1, "do": "expect", "path": "Counter.purse.owner", "equals": "Mia" },
        { "at": 0.1, "do": "set", "path": "Counter.purse.coins", "value": 9 },
        { "at": 0.1, "do": "expect", "path": "Counter.purse", "equals": { "coins": 9, "owner": "Mia" } },
        { "at": 0.1, "do": "set", "path": "/Panel:Transform.position", "value": [1, 2, 3] },
        { "at": 0.2, "do": "expect", "path": "/Panel.position", "equals": [1, 2, 3] },
        { "at": 0.2, "do": "expect", "path": "/Panel:Transform.localPosition", "equals": [1, 2, 3] } ] })json",
                     &out);
    EXPECT_EQ(status, 0) << out;
    EXPECT_NE(out.find(R"("path":"Counter.gait","t":0.1,"value":1})"), std::string::npos)
        << "a number compares the enumeration's number: " << out;
}

struct Outcome {
    const char* what;
    const char* steps;
    int status;
    const char* says;
};

// Scenarios already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in Test a second time.
class ScenarioOutcomes : public Scenarios, public ::testing::WithParamInterface<Outcome> {};

TEST_P(ScenarioOutcomes, ExitStatusTellsFailureFromBadFile) {
    std::string out;
    int status = Run(std::string(R"({ "scene": "Run", "dt": 0.01, "until": 0.5, "steps": [)") +
                         GetParam().steps + "] }",
                     &out);
    EXPECT_EQ(status, GetParam().status) << out;
    EXPECT_NE(out.find(GetParam().says), std::string::npos) << out;
}

// A step at 0.9 lies past the end at 0.5 and counts as a failed run, not a bad file. The scripted
// ad gives status 0 with none passed, as it expects nothing. The backslashes in some texts are
// there because messages are written inside JSON, where their quotes are escaped.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScenarioOutcomes,
    ::testing::Values(
        Outcome{"failed", R"({ "at": 0.1, "do": "expect", "path": "Counter.points", "equals": 3 })",
                1, R"("ok":false)"},
        Outcome{"never ran",
                R"({ "at": 0.9, "do": "expect", "path": "Counter.points", "equals": 0 })", 1,
                "never ran"},
        Outcome{"unknown type",
                R"({ "at": 0.1, "do": "expect", "path": "Nobody.points", "equals": 0 })", 2,
                "no component type"},
        Outcome{"unknown field",
                R"({ "at": 0.1, "do": "set", "path": "Counter.score", "value": 1 })", 2,
                "has no field"},
        Outcome{"other enumeration number",
                R"({ "at": 0.1, "do": "expect", "path": "Counter.gait", "equals": 2 })", 1,
                R"("ok":false)"},
        Outcome{"unknown record field",
                R"({ "at": 0.1, "do": "expect", "path": "Counter.purse.gold", "equals": 0 })", 2,
                "the record has no field"},
        Outcome{"unknown key", R"({ "at": 0.1, "do": "key_down", "key": "Hyper" })", 2,
                "unknown key"},
        Outcome{"unknown step", R"({ "at": 0.1, "do": "dance" })", 2, "unknown step"},
        Outcome{"time scale beyond its range",
                R"({ "at": 0.1, "do": "set", "path": "Time.timeScale", "value": 1e30 })", 2,
                "Time.timeScale\\\": 1e+30 is outside 0 to 100"},
        Outcome{"layer beyond 31", R"({ "at": 0.1, "do": "set", "path": "/Panel.layer", "value": 40 })",
                2, "/Panel.layer"},
        Outcome{"mixer level beyond its range",
                R"({ "at": 0.1, "do": "set", "path": "Mixer.BGMSound", "value": 1000 })", 2,
                "Mixer.BGMSound"},
        Outcome{"bad argument",
                R"({ "at": 0.1, "do": "call", "path": "Counter.Add", "args": ["x"] })", 2,
                "expected a whole number"},
        Outcome{"scripted ad", R"({ "at": 0.1, "do": "ad", "outcome": "skipped" })", 0,
                R"("passed":0)"},
        Outcome{"unknown ad outcome", R"({ "at": 0.1, "do": "ad", "outcome": "watched" })", 2,
                "must be \\\"completed\\\""},
        Outcome{"unknown ad error",
                R"({ "at": 0.1, "do": "ad", "outcome": "failed", "error": "Nope" })", 2,
                "unknown value"},
        Outcome{"ad step with a foreign key",
                R"({ "at": 0.1, "do": "ad", "outcome": "failed", "seconds": 3 })", 2, "seconds"}),
    WhatName());

TEST_F(Scenarios, MissingSceneIsABadFile) {
    EXPECT_EQ(Run(R"({ "scene": "Nowhere", "until": 0.1 })"), 2);
    EXPECT_EQ(Run(R"({ "scene": "Run", "untill": 0.1 })"), 2);
}

// Each advance is within its bounds, but the second would carry the run past an hour of real
// time: it is refused when it comes, after the first has run.
TEST_F(Scenarios, AnAdvancePastTheScenariosLengthIsRefusedWhenItComes) {
    std::string out;
    // With a dt of 1 the first advance takes 3000 frames; the second would reach 6000 seconds,
    // past 3600. The output must hold the first one's line, which shows it ran before the refusal.
    EXPECT_EQ(Run(R"({ "scene": "Run", "dt": 1, "steps": [
        { "do": "advance", "seconds": 3000 }, { "do": "advance", "seconds": 3000 } ] })",
                  &out),
              2);
    EXPECT_NE(out.find(R"("seconds":3000.0)"), std::string::npos) << out;
    EXPECT_NE(out.find("steps[1] (advance): it would run the scenario past"), std::string::npos)
        << out;
}

}  // namespace
}  // namespace arena::test
