// A scenario file is checked whole before it runs: a wrong header, a step of no known kind, a key
// a step does not take, a value out of its bounds, each refused with a message naming the step
// and the key. What is right reads as written.

#include "engine/scenario/ScenarioFile.h"

#include "support/ParamName.h"

#include <gtest/gtest.h>

namespace arena::test {
namespace {

using Json = nlohmann::json;

// One bad file and what must be said of it. says is looked for anywhere in the message, so it pins
// the telling part and not the whole wording.
struct Refusal {
    const char* what;
    const char* scenario;  // the whole file
    const char* says;      // a part of the message
};

// Adds nothing of its own; it gives the suite its parameter type, which the table below fills.
class RefusedScenarioFiles : public ::testing::TestWithParam<Refusal> {};

TEST_P(RefusedScenarioFiles, AreRefusedNamingStepAndKey) {
    // Parsed outside the try: the texts are well-formed JSON, and what is tested is the meaning of
    // the file. A syntax error here would escape as another exception and fail the test.
    const Json scenario = Json::parse(GetParam().scenario);
    try {
        // The second argument adds a step kind "click" that takes the key "path". The last case of
        // the table needs it, to show that an added kind refuses foreign keys as the built-in ones
        // do.
        ScenarioFile::Read(scenario, {{"click", {"path"}}});
        // Reached only when nothing was thrown, so a file that reads well fails the case.
        ADD_FAILURE() << "read as good";
    } catch (const ScenarioError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().says), std::string::npos) << e.what();
    }
}

// The steps of a scenario on the "Run" scene.
#define STEPS(...) R"({ "scene": "Run", "until": 1, "steps": [)" __VA_ARGS__ "] }"

// The cases go from the header to the single steps. Values are also judged together: 3000 seconds
// at a dt of 0.0001 are 30 million frames, refused for the frames, though an until of 3600 reads
// well in the test below. Keys that exclude each other are tried together and, for the comparisons
// of expect, with none at all. A refused step is named by its index from 0, followed by its kind
// when it has one, as in "steps[0] (dance)".
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedScenarioFiles,
    ::testing::Values(
        Refusal{"not an object", "[1, 2]", "a scenario is a JSON object"},
        Refusal{"no scene", R"({ "until": 1 })", "needs a \"scene\""},
        Refusal{"scene not a text", R"({ "scene": 3 })", "scene"},
        Refusal{"unknown header key", R"({ "scene": "Run", "untill": 1 })", "untill"},
        Refusal{"dt far too small", R"({ "scene": "Run", "dt": 1e-12 })", "dt"},
        Refusal{"dt zero", R"({ "scene": "Run", "dt": 0 })", "dt"},
        Refusal{"until far too long", R"({ "scene": "Run", "until": 1e12 })", "until"},
        Refusal{"until too many frames", R"({ "scene": "Run", "dt": 0.0001, "until": 3000 })",
                "frames"},
        Refusal{"seed negative", R"({ "scene": "Run", "seed": -1 })", "seed"},
        Refusal{"seed huge", R"({ "scene": "Run", "seed": 1e20 })", "seed"},
        Refusal{"screen of one number", R"({ "scene": "Run", "screen": [640] })", "screen"},
        Refusal{"screen too small", R"({ "scene": "Run", "screen": [8, 8] })", "screen"},
        Refusal{"steps not a list", R"({ "scene": "Run", "steps": {} })",
                "\"steps\" must be a list"},
        Refusal{"step without do", STEPS(R"({ "at": 0 })"), "steps[0]: every step is an object"},
        Refusal{"unknown step", STEPS(R"({ "do": "dance" })"),
                "steps[0] (dance): unknown step \"dance\""},
        Refusal{"key a step does not take",
                STEPS(R"({ "do": "key_down", "key": "Space", "kee": 1 })"),
                "steps[0] (key_down): a step of this kind has no key \"kee\""},
        Refusal{"key with no name", STEPS(R"({ "do": "key_up" })"), "needs \"key\""},
        Refusal{"unknown key", STEPS(R"({ "do": "key_down", "key": "Hyper" })"), "unknown key"},
        Refusal{"unknown axis", STEPS(R"({ "do": "axis", "name": "Sideways", "value": 1 })"),
                "\"Sideways\" is not an axis"},
        Refusal{"axis beyond 1", STEPS(R"({ "do": "axis", "name": "Horizontal", "value": 2 })"),
                "value"},
        Refusal{"axis without value", STEPS(R"({ "do": "axis", "name": "Horizontal" })"),
                "needs \"value\""},
        Refusal{"mouse state", STEPS(R"({ "do": "mouse", "state": "drag" })"), "state is"},
        Refusal{"mouse button", STEPS(R"({ "do": "mouse", "button": 1.5 })"), "button"},
        Refusal{"mouse far away", STEPS(R"({ "do": "mouse", "x": 1e30 })"), "x"},
        Refusal{"set without value", STEPS(R"({ "do": "set", "path": "A.b" })"), "needs \"value\""},
        Refusal{"call args not a list", STEPS(R"({ "do": "call", "path": "A.B", "args": 1 })"),
                "args is a list"},
        Refusal{"expect with two comparisons",
                STEPS(R"({ "do": "expect", "path": "A.b", "equals": 1, "less": 2 })"),
                "one of equals, near, less and greater"},
        Refusal{"expect with none", STEPS(R"({ "do": "expect", "path": "A.b" })"),
                "one of equals, near, less and greater"},
        Refusal{"expect with path and count",
                STEPS(R"({ "do": "expect", "path": "A.b", "count": { "tag": "X" }, "equals": 1 })"),
                "one of \"path\" and \"count\""},
        Refusal{"unknown selector",
                STEPS(R"({ "do": "expect", "count": { "layer": "X" }, "equals": 1 })"),
                "count has no selector \"layer\""},
        Refusal{"two selectors",
                STEPS(R"({ "do": "expect", "count": { "name": "X", "tag": "Y" }, "equals": 1 })"),
                "one of \"name\" and \"tag\""},
        Refusal{"tolerance without near",
                STEPS(R"({ "do": "expect", "path": "A.b", "equals": 1, "tolerance": 1 })"),
                "tolerance goes with near"},
        Refusal{"snapshot of nothing", STEPS(R"({ "do": "snapshot", "paths": [] })"), "paths"},
        Refusal{"advance negative", STEPS(R"({ "do": "advance", "frames": -5 })"), "frames"},
        Refusal{"advance huge", STEPS(R"({ "do": "advance", "frames": 1e12 })"), "frames"},
        Refusal{"advance part frame", STEPS(R"({ "do": "advance", "frames": 2.5 })"),
                "whole number"},
        Refusal{"advance seconds huge", STEPS(R"({ "do": "advance", "seconds": 1e9 })"), "seconds"},
        Refusal{"advance both", STEPS(R"({ "do": "advance", "frames": 1, "seconds": 1 })"),
                "one of \"seconds\" and \"frames\""},
        Refusal{"at far too late", STEPS(R"({ "do": "advance", "frames": 1, "at": 1e9 })"), "at"},
        Refusal{"at and atGame", STEPS(R"({ "do": "advance", "frames": 1, "at": 1, "atGame": 1 })"),
                "one of \"at\" and \"atGame\""},
        Refusal{"custom kind, foreign key", STEPS(R"({ "do": "click", "path": "/A", "x": 1 })"),
                "no key \"x\""}),
    WhatName());

#undef STEPS

TEST(ScenarioFile, WhatIsRightReadsAsWritten) {
    // The advance of 2000000 frames at 0.01 is 20000 seconds, far past the until of 3600, and
    // still reads: its own bounds are kept, and reading does not add up the length of the run. The
    // axis step shows that a null value is accepted where a missing one is refused.
    const Json scenario = Json::parse(R"({ "scene": "Run", "seed": 4294967295, "dt": 0.01,
        "until": 3600, "screen": [640, 360], "steps": [
        { "at": 0.5, "do": "axis", "name": "Horizontal", "value": null },
        { "atGame": 2, "do": "expect", "count": { "tag": "Enemy", "activeOnly": true }, "less": 3 },
        { "do": "advance", "frames": 2000000 },
        { "do": "click", "path": "/A" } ] })");
    // The kind "click" has to be passed here too, or the last step would be of an unknown kind.
    const ScenarioFile file = ScenarioFile::Read(scenario, {{"click", {"path"}}});
    EXPECT_EQ(file.scene, "Run");
    // The largest 32-bit unsigned number; a signed 32-bit field could not hold it.
    EXPECT_EQ(file.seed, 4294967295u);
    // Exact comparison holds because the same decimal text gives the same double on both sides.
    EXPECT_EQ(file.dt, 0.01);
    EXPECT_EQ(file.until, 3600);
    EXPECT_EQ(file.screen, std::make_pair(640, 360));
    // Stops here when steps are missing, since the lines below index the list.
    ASSERT_EQ(file.steps.size(), 4u);
    EXPECT_EQ(file.steps[0].at, 0.5);
    EXPECT_EQ(file.steps[1].atGame, 2);
    // The same prefix the refusals carry: the index from 0, then the kind.
    EXPECT_EQ(file.steps[1].where, "steps[1] (expect)");
    EXPECT_EQ(file.steps[3].kind, "click");
}

}  // namespace
}  // namespace arena::test
