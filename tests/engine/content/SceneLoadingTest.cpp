/*
 * Writes small scenes and templates as JSON, loads them, and checks either the objects they become
 * or the error text and that nothing of the broken scene came to life. Probe gives the data a
 * component with many kinds of field, and the fixture registers it and writes two templates before
 * each test. A scene is loaded in one go through SceneLoadError, queued with LoadScene, or loaded
 * in the background with LoadSceneAsync, where each Step does one unit of work and the switch to
 * the new scene can be held back.
 */
#include "engine/content/ContentError.h"
#include "engine/content/SceneLoader.h"
#include "engine/content/SceneManager.h"
#include "engine/content/TemplateStore.h"
#include "engine/nav/Navigation.h"
#include "engine/EngineSetup.h"
#include "support/ParamName.h"
#include "support/SceneLoadError.h"
#include "support/TempAssets.h"
#include "support/WorldTestContext.h"

namespace arena {
// The values run from 0 to 1, so the 7 in the error table is no Mood at all.
enum class Mood { Calm = 0, Angry = 1 };
template <>
struct EnumNames<Mood> {
    // A name's place in the array is the value it stands for, so the order must follow that of
    // Mood.
    static constexpr std::array<const char*, 2> names{"Calm", "Angry"};
};
}  // namespace arena

namespace arena::test {
namespace {

/// A component with one field of each kind data files use.
class Probe : public Component {
public:
    int count = 0;
    float speed = 0;
    bool flag = false;
    std::string label;
    Vector3 offset{0};
    Color tint;
    Mood mood = Mood::Calm;
    Ref<GameObject> target;
    Ref<Spy> spy;
    Ref<GameObject> bullet;
    std::vector<Ref<GameObject>> points;
    std::vector<Ref<GameObject>> bullets;
    std::map<std::string, int> stock;
    // Has no range hint, unlike count, so the only limit that can refuse a number here is that of
    // the 32-bit integer.
    int total = 0;
    Quaternion turn{1, 0, 0, 0};
    Event<> onPoke;
    // Written by Poke and Say for the tests to read. Like lastWord it is left out of Reflect, so
    // scene data cannot set it and a change proves that a listener ran.
    int poked = 0;
    std::string lastWord;
    void Poke() { ++poked; }
    void Say(std::string w) { lastWord = w; }
    // Ties each key in the data to its member. The hints on count and bullets add rules of their
    // own, which the error table tests apart from the limits of the plain types.
    template <class V>
    void Reflect(V& v) {
        v.Field("count", count).Range(0, 100);
        v.Field("speed", speed);
        v.Field("flag", flag);
        v.Field("label", label);
        v.Field("offset", offset);
        v.Field("tint", tint);
        v.Field("mood", mood);
        v.Field("target", target);
        v.Field("spy", spy);
        v.Field("bullet", bullet);
        v.Field("points", points);
        v.Field("bullets", bullets).NotNull();
        v.Field("stock", stock);
        v.Field("total", total);
        v.Field("turn", turn);
        v.Field("onPoke", onPoke);
        // Listeners in scene data call these by name, as in "op": "Say", with their arguments
        // taken from "args".
        v.Op("Poke", &Probe::Poke);
        v.Op("Say", &Probe::Say);
    }
};

class SceneLoading : public WorldTestContext {
protected:
    TempAssets assets;
    void SetUp() override {
        // The loader looks up "type": "Probe" by this name, so it must be registered before a
        // scene or template that uses it is read.
        TypeRegistry::Global().Register<Probe>("Probe");
        InstallEngineSystems(*world);
        // "./Muzzle" is relative to the object that holds the component, so each copy can find its
        // own child. The count of 3 is the value that an instance keeps unless it overrides it.
        assets.Prefab("Bullet", R"({ "name": "Bullet", "layer": "PlayerProjectile",
            "components": [ { "type": "Probe", "fields": { "target": "./Muzzle", "count": 3 } } ],
            "children": [ { "name": "Muzzle", "position": [0, 0, 1], "components": [ { "type": "Spy" } ] } ] })");
        // Both children are called Eye, so a path through that name cannot tell which one is
        // meant.
        assets.Prefab("Pair", R"({ "name": "Pair", "children": [
            { "name": "Eye", "components": [ { "type": "Spy" } ] }, { "name": "Eye", "components": [ { "type": "Spy" } ] } ] })");
    }
};

TEST_F(SceneLoading, ReadsEveryKindOfFieldAndResolvesReferences) {
    // The listeners show three kinds of target: "/Gun:Probe" names the component itself, "/Gun"
    // names an object whose component with the operation has to be found, and SetActive on
    // "/Points/B" is an operation of the object.
    assets.Scene("Level", R"({ "name": "Level", "objects": [
        { "name": "Points", "children": [ { "name": "A", "position": [1, 0, 0] }, { "name": "B" } ] },
        { "name": "Gun", "tag": "Enemy", "layer": "Enemy", "rotation": [0, 90, 0], "components": [
          { "type": "Spy" },
          { "type": "Probe", "fields": {
            "count": 5, "speed": 2.5, "flag": true, "label": "手槍", "offset": [1, 2, 3],
            "tint": "#FF000080", "mood": "Angry", "target": "/Points/A", "spy": "/Gun",
            "bullet": "prefab:Bullet", "points": ["/Points/A", "/Points/B"], "stock": { "手槍": 30 },
            "onPoke": [ { "target": "/Gun:Probe", "op": "Poke" }, { "target": "/Gun", "op": "Say", "args": ["嗨"] },
                        { "target": "/Points/B", "op": "SetActive", "args": [false] } ] } } ] } ] })");
    // An empty text means the load went through. The test stops otherwise, since the lines below
    // read the objects it made.
    ASSERT_EQ(SceneLoadError("Level"), "");
    auto* p = GameObject::Find("Gun")->GetComponent<Probe>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->count, 5);
    EXPECT_FLOAT_EQ(p->speed, 2.5f);
    EXPECT_TRUE(p->flag);
    EXPECT_EQ(p->label, "手槍");
    EXPECT_EQ(p->offset, Vector3(1, 2, 3));
    // The last two hex digits are the alpha: 0x80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(p->tint.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(p->mood, Mood::Angry);
    EXPECT_EQ(p->target->name, "A");
    EXPECT_EQ(p->spy.Get(), GameObject::Find("Gun")->GetComponent<Spy>());
    // "prefab:Bullet" leads to the template itself, not to a copy placed in the scene.
    EXPECT_EQ(p->bullet->residence(), Residence::Template);
    ASSERT_EQ(p->points.size(), 2u);
    EXPECT_EQ(p->points[1]->name, "B");
    EXPECT_EQ(p->stock.at("手槍"), 30);
    EXPECT_EQ(p->gameObject().layer, 10);
    // One call runs all three listeners in the data: Poke, Say with its argument, and SetActive on
    // B.
    p->onPoke.Invoke();
    EXPECT_EQ(p->poked, 1);
    EXPECT_EQ(p->lastWord, "嗨");
    EXPECT_FALSE(p->points[1]->activeSelf()) << "a data-bound listener can switch an object off";
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "Level");
}

TEST_F(SceneLoading, TemplateCopiesReferToTheirOwnChildren) {
    // The first instance changes its name, position and count; the second takes everything from
    // the template, its name included.
    assets.Scene("Level", R"({ "objects": [
        { "prefab": "Bullet", "name": "B1", "position": [5, 0, 5], "overrides": { "Probe": { "count": 20 } } },
        { "prefab": "Bullet" } ] })");
    ASSERT_EQ(SceneLoadError("Level"), "");
    GameObject* b1 = GameObject::Find("B1");
    ASSERT_NE(b1, nullptr);
    auto* p = b1->GetComponent<Probe>();
    EXPECT_EQ(p->count, 20);
    // The reference has to lead to this copy's own Muzzle and not to the one in the template or in
    // the other copy.
    EXPECT_EQ(p->target.Get(), &b1->transform().GetChild(0)->gameObject());
    EXPECT_EQ(b1->transform().position(), Vector3(5, 0, 5));
    // The override on B1 stays with B1: the plain instance still has the 3 of the template.
    EXPECT_EQ(GameObject::Find("Bullet")->GetComponent<Probe>()->count, 3);
    // The same rule holds for a copy made at run time: its reference must lead to its own child
    // too.
    GameObject* shot = Instantiate(TemplateStore::Current().Get("Bullet"));
    EXPECT_EQ(shot->name, "Bullet(Clone)");
    EXPECT_EQ(shot->GetComponent<Probe>()->target.Get(), &shot->transform().GetChild(0)->gameObject());
}

TEST_F(SceneLoading, AnEventInAnInstancesOverridesReplacesTheTemplatesListeners) {
    assets.Prefab("Button", R"({ "name": "Button", "components": [ { "type": "Probe", "fields": {
        "onPoke": [ { "target": "./:Probe", "op": "Poke" } ] } } ] })");
    // Plain keeps the template's listener, Talker brings a different one, and Mute gives an empty
    // list, which must clear the listeners and not count as "no override". "./:Probe" is the Probe
    // on the instance's own root.
    assets.Scene("Level", R"({ "objects": [
        { "prefab": "Button", "name": "Plain" },
        { "prefab": "Button", "name": "Talker", "overrides": { "Probe": {
            "onPoke": [ { "target": "./:Probe", "op": "Say", "args": ["嗨"] } ] } } },
        { "prefab": "Button", "name": "Mute", "overrides": { "Probe": { "onPoke": [] } } } ] })");
    ASSERT_EQ(SceneLoadError("Level"), "");
    struct Case {
        const char* name;
        int poked;
        const char* said;
    };
    for (const Case& c : {Case{"Plain", 1, ""}, Case{"Talker", 0, "嗨"}, Case{"Mute", 0, ""}}) {
        auto* p = GameObject::Find(c.name)->GetComponent<Probe>();
        p->onPoke.Invoke();
        EXPECT_EQ(p->poked, c.poked) << c.name;
        EXPECT_EQ(p->lastWord, c.said) << c.name;
        // A row has one listener if it expects a poke or a word, and none otherwise: 1 + 0 for
        // Plain, 0 + 1 for Talker, 0 + 0 for Mute. If overrides were added to the template's list,
        // Talker would have 2 and Mute 1.
        EXPECT_EQ(p->onPoke.ListenerCount(), c.poked + (*c.said != 0)) << c.name;
    }
}

struct BadData {
    const char* what;
    // Placed as it is behind the object Keep in the scene's list, so it can hold several objects
    // with commas between them.
    std::string objects;
    const char* message;  // a part of the error text
};

// Inherits the setup of SceneLoading, so every row can use Probe and the templates Bullet and
// Pair.
class SceneErrors : public SceneLoading, public ::testing::WithParamInterface<BadData> {};

TEST_P(SceneErrors, NameFileObjectAndFieldAndLoadNothing) {
    // The log may hold hooks from before, and the check below only means something if it starts
    // out empty.
    HookLog().clear();
    // Keep is a valid object in front of the broken one. If objects came to life as they were
    // read, its Spy would have logged a hook by the time the error is found. Some rows also use it
    // as a target that does exist.
    assets.Scene("Bad", std::string(R"({ "objects": [ { "name": "Keep", "components": [ { "type": "Spy" } ] }, )") +
                            GetParam().objects + "] }");
    std::string error = SceneLoadError("Bad");
    EXPECT_NE(error.find("Bad.json"), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
    EXPECT_TRUE(HookLog().empty()) << "nothing of a broken scene may run";
    EXPECT_EQ(GameObject::Find("Keep"), nullptr);
}

// The numbers sit just past a limit or far beyond it. 2147483648 is one more than the largest
// 32-bit int. 4294967296 is 2^32, which cut to 32 bits would become 0, a valid layer number. 1e300
// and -1e40 are fine as doubles but exceed the largest float, about 3.4e38, so they fail at the
// field, while 1e999 exceeds a double too and already fails in the parser. That is why its message
// speaks of JSON and not of a position.
INSTANTIATE_TEST_SUITE_P(
    Cases, SceneErrors,
    ::testing::Values(
        BadData{"unknown type", R"({ "name": "X", "components": [ { "type": "Nope" } ] })",
                "/X: components[0]: unknown component type \"Nope\""},
        BadData{"unknown field", R"({ "name": "X", "components": [ { "type": "Probe", "fields": { "cout": 1 } } ] })",
                "/X: Probe.cout: unknown field"},
        BadData{"wrong value type", R"({ "name": "X", "components": [ { "type": "Probe", "fields": { "count": "five" } } ] })",
                "/X: Probe.count: expected a whole number, found a string"},
        BadData{"dangling path", R"({ "name": "X", "components": [ { "type": "Probe", "fields": { "target": "/Nowhere" } } ] })",
                "/X: Probe.target: dangling path \"/Nowhere\""},
        BadData{"wrong component at path", R"({ "name": "X", "components": [ { "type": "Probe", "fields": { "spy": "/Keep:Transform" } } ] })",
                "is not a Spy"},
        BadData{"bad list element", R"({ "name": "X", "components": [ { "type": "Probe", "fields": { "points": ["/Keep", 3] } } ] })",
                "Probe.points: [1]: expected a reference text"},
        BadData{"unknown enum", R"({ "name": "X", "components": [ { "type": "Probe", "fields": { "mood": "Sad" } } ] })",
                "Probe.mood: unknown value \"Sad\""},
        BadData{"unknown layer", R"({ "name": "X", "layer": "Lava" })", "/X: layer"},
        BadData{"unknown tag", R"({ "name": "X", "tag": "Hero" })", "/X: tag"},
        BadData{"unknown key", R"({ "name": "X", "postion": [0, 0, 0] })", "unknown key \"postion\""},
        BadData{"missing template", R"({ "prefab": "Ghost" })", "Ghost.json: cannot be opened"},
        BadData{"listener to nothing", R"({ "name": "X", "components": [ { "type": "Probe", "fields": { "onPoke": [ { "target": "/Keep", "op": "Poke" } ] } } ] })",
                "no component of /Keep has an operation \"Poke\""},
        // What no value of the type can be, hinted or not.
        BadData{"number beyond a double", R"({ "name": "X", "position": [0, 1e999, 0] })",
                "not valid JSON: number overflow parsing '1e999'"},
        BadData{"number beyond a float", R"({ "name": "X", "components": [ { "type": "Probe", "fields": { "speed": 1e300 } } ] })",
                "Probe.speed: 1e+300 does not fit a 32-bit float"},
        BadData{"whole number beyond its integer", R"({ "name": "X", "components": [ { "type": "Probe", "fields": { "total": 2147483648 } } ] })",
                "Probe.total: 2147483648 is outside -2147483648 to 2147483647 (a 32-bit whole number)"},
        BadData{"enumeration number of no value", R"({ "name": "X", "components": [ { "type": "Probe", "fields": { "mood": 7 } } ] })",
                "Probe.mood: 7 is outside 0 to 1 (a value of the enumeration)"},
        BadData{"rotation of length zero", R"({ "name": "X", "rotation": [0, 0, 0, 0] })",
                "/X: rotation: a rotation [x, y, z, w] needs a length above 0"},
        BadData{"field rotation of length zero", R"({ "name": "X", "components": [ { "type": "Probe", "fields": { "turn": [0, 0, 0, 0] } } ] })",
                "Probe.turn: a rotation"},
        BadData{"uniform scale beyond a float", R"({ "name": "X", "scale": -1e40 })", "/X: scale: -1e+40 does not fit a 32-bit float"},
        BadData{"layer number past 31", R"({ "name": "X", "layer": 4294967296 })", "/X: layer: not a layer"},
        // What the field's own hints refuse.
        BadData{"count past its range", R"({ "name": "X", "components": [ { "type": "Probe", "fields": { "count": 101 } } ] })",
                "/X: Probe.count: 101 is outside 0 to 100"},
        BadData{"null in a template list", R"({ "name": "X", "components": [ { "type": "Probe", "fields": { "bullets": ["prefab:Bullet", null] } } ] })",
                "/X: Probe.bullets: [1]: null is not allowed here"},
        BadData{"empty text in a template list", R"({ "name": "X", "components": [ { "type": "Probe", "fields": { "bullets": [""] } } ] })",
                "/X: Probe.bullets: [0]: null is not allowed here"},
        // The shape of the file.
        BadData{"name that is not a string", R"({ "name": 5 })", "name: expected a string"},
        BadData{"template that is not a string", R"({ "prefab": ["Bullet"], "name": 3 })", "prefab: expected a template name"},
        BadData{"key written twice", R"({ "name": "X", "active": true, "active": false })",
                "not valid JSON: the key \"active\" appears twice in one object"},
        BadData{"path through objects that share a name", R"({ "name": "Twin" }, { "name": "Twin" },
                { "name": "X", "components": [ { "type": "Probe", "fields": { "target": "/Twin" } } ] })",
                "/X: Probe.target: \"/Twin\" names more than one object"},
        BadData{"override through children that share a name",
                R"({ "prefab": "Pair", "name": "X", "overrides": { "Eye:Spy": {} } })",
                "overrides.Eye:Spy: \"Eye\" names more than one object"},
        // Names are names, never paths.
        BadData{"template named by a path", R"({ "prefab": "../scenes/Sandbox" })",
                "\"../scenes/Sandbox\" is not a template name"},
        BadData{"template field named by an absolute path", R"({ "name": "X", "components": [ { "type": "Probe", "fields": { "bullet": "prefab:/etc/passwd" } } ] })",
                "\"/etc/passwd\" is not a template name"},
        BadData{"hidden template name", R"({ "prefab": ".Bullet" })", "\".Bullet\" is not a template name"}),
    WhatName());

// Children nested far past anything a scene needs are refused before anything walks them.
TEST_F(SceneLoading, DeepNestingIsRefusedWithoutRecursingThroughIt) {
    // The first loop opens an object and a list of children 100000 times and the second closes
    // them all, so the text is well formed and only its depth can be refused. Code that called
    // itself once for each level could run out of stack here.
    std::string deep;
    for (int i = 0; i < 100000; ++i) deep += R"({ "name": "N", "children": [ )";
    for (int i = 0; i < 100000; ++i) deep += "] }";
    assets.Scene("Deep", R"({ "objects": [ )" + deep + "] }");
    // The message comes as a JSON error, so the limit acts while the text is being parsed.
    EXPECT_NE(SceneLoadError("Deep").find("Deep.json: not valid JSON: nested deeper than 100 levels"),
              std::string::npos);
}

TEST_F(SceneLoading, ASceneNamedByAPathIsRefused) {
    // A step up to another folder, an absolute path, an empty name and a backslash. Each must be
    // refused as a name, which is a different error from that of a plain name whose file cannot be
    // opened.
    for (std::string name : {"../prefabs/Bullet", "/tmp/Level", "", "a\\b"})
        EXPECT_NE(SceneLoadError(name).find("is not a scene name"), std::string::npos) << name;
}

TEST_F(SceneLoading, TemplateCycleIsReported) {
    // A names B in a field, and B holds A as a child, so the cycle only shows if references and
    // instances are both followed.
    assets.Prefab("A", R"({ "components": [ { "type": "Probe", "fields": { "bullet": "prefab:B" } } ] })");
    assets.Prefab("B", R"({ "children": [ { "prefab": "A" } ] })");
    assets.Scene("Loop", R"({ "objects": [ { "prefab": "A" } ] })");
    EXPECT_NE(SceneLoadError("Loop").find("cycle"), std::string::npos);
}

TEST_F(SceneLoading, BackgroundLoadReportsProgressAndHoldsActivation) {
    assets.Scene("First", R"({ "objects": [ { "name": "Old" } ] })");
    assets.Scene("Next", R"({ "objects": [ { "name": "New" }, { "prefab": "Bullet" } ] })");
    ASSERT_EQ(SceneLoadError("First"), "");
    auto op = SceneManager::LoadSceneAsync("Next");
    // Set before the first step, so that the load cannot switch scenes as soon as its work is
    // done.
    op->allowSceneActivation = false;
    std::vector<float> seen;
    // Ten frames are more than the load needs, so the last ones show that progress rests at 0.9
    // and never falls back while the switch is held.
    for (int i = 0; i < 10; ++i) {
        Step();
        seen.push_back(op->progress());
    }
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_FLOAT_EQ(seen.back(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_NE(GameObject::Find("Old"), nullptr) << "the old scene runs on while held";
    EXPECT_EQ(GameObject::Find("New"), nullptr);
    op->allowSceneActivation = true;
    // One frame after the release is enough for the switch: progress goes from 0.9 to 1, Old is
    // gone and New can be found.
    Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1);
    EXPECT_EQ(GameObject::Find("Old"), nullptr);
    EXPECT_NE(GameObject::Find("New"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "Next");
}

TEST_F(SceneLoading, BackgroundLoadRunsPreparerStepsOnTheBuiltSceneUnitByUnit) {
    assets.Scene("First", R"({ "objects": [ { "name": "Old" } ] })");
    assets.Scene("Next", R"({ "objects": [ { "name": "New" }, { "prefab": "Bullet" } ] })");
    ASSERT_EQ(SceneLoadError("First"), "");
    std::vector<std::string> stepSaw;
    // The preparer is given the scene's JSON and adds steps to the load. They run later, a frame
    // for each, and are handed the root objects that were built.
    SceneManager::Current().AddPreparer(
        [&](const nlohmann::json& scene, std::vector<SceneLoadStep>& steps) {
            if (scene["objects"].size() != 2) return;  // only the scene under test
            // The step runs long after this loop has ended, so it takes a copy of the pointer in
            // what; a reference to the loop variable would dangle by then.
            for (const char* what : {"first", "second"})
                steps.push_back({what, [&, what](const std::vector<GameObject*>& roots) {
                                     // The roots are passed in because a lookup by name cannot
                                     // reach them yet, as the check below shows.
                                     for (GameObject* g : roots)
                                         stepSaw.push_back(std::string(what) + ":" + g->name);
                                     EXPECT_EQ(GameObject::Find("New"), nullptr)
                                         << "built, not yet in the scene";
                                 }});
        });
    auto op = SceneManager::LoadSceneAsync("Next");
    op->allowSceneActivation = false;
    std::vector<float> seen;
    // The limit of 20 ends the loop if progress never gets to 0.9; the check on the number of
    // frames then fails instead of the test hanging.
    while (op->progress() < 0.9f && seen.size() < 20) {
        Step();
        seen.push_back(op->progress());
    }
    // Read, the one template, build, two steps: five frames, each a fifth of the way to 0.9.
    EXPECT_EQ(op->unitCount(), 5);
    ASSERT_EQ(seen.size(), 5u);
    // The five values are 0.18, 0.36, 0.54, 0.72 and 0.9.
    for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_FLOAT_EQ(seen[i], 0.9f * float(i + 1) / 5);
    EXPECT_EQ(seen.back(), 0.9f) << "exactly: a loading bar waits for progress >= 0.9";
    // The first step sees both roots before the second step starts. Bullet's child Muzzle is not
    // listed, since only roots are handed over.
    EXPECT_EQ(stepSaw, (std::vector<std::string>{"first:New", "first:Bullet", "second:New",
                                                 "second:Bullet"}));
    EXPECT_NE(GameObject::Find("Old"), nullptr);
    // The timings hold an entry for each unit in the order they ran, and the preparer's steps
    // appear under the names it gave them.
    std::vector<std::string> kinds;
    for (auto& [what, ms] : op->timings()) kinds.push_back(what);
    EXPECT_EQ(kinds, (std::vector<std::string>{"read", "templates", "build", "first", "second"}));
    op->allowSceneActivation = true;
    Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_NE(GameObject::Find("New"), nullptr);
}

TEST_F(SceneLoading, ABackgroundLoadBuildsTheNavigationMeshTheSurfaceThenTakes) {
    // Both floors are 20 wide. Floor is centred on x = 0 and so covers about -10 to 10, and Off
    // covers about 30 to 50, so the points sampled at the end, x = 3 and x = 40, each lie over
    // just one of them.
    assets.Scene("Arena", R"({ "objects": [
        { "name": "Floor", "layer": "Ground", "position": [0, -0.5, 0], "scale": [20, 1, 20],
          "components": [ { "type": "BoxCollider" } ] },
        { "name": "Off", "active": false, "layer": "Ground", "position": [40, -0.5, 0], "scale": [20, 1, 20],
          "components": [ { "type": "BoxCollider" } ] },
        { "name": "Surface", "components": [ { "type": "NavMeshSurface" } ] } ] })");
    LogCapture log;
    auto op = SceneManager::LoadSceneAsync("Arena");
    op->allowSceneActivation = false;
    Step(3);  // read, build, the mesh
    ASSERT_EQ(op->progress(), 0.9f) << "exactly, with three units as with any number";
    // No template is named in this scene, so no unit goes to templates: reading, building and the
    // mesh make three.
    EXPECT_EQ(op->unitCount(), 3) << "the scene has a surface: a step for its mesh";
    // Counts finished builds by their log line. A mesh that is handed over leaves the count at 1,
    // while a second build would make it 2.
    auto built = [&] {
        return std::count_if(log.lines.begin(), log.lines.end(), [](auto& l) {
            return l.second.find("Navigation mesh built") != std::string::npos;
        });
    };
    EXPECT_EQ(built(), 1);
    // The work is done but the world has no mesh yet, because the scene with the surface is still
    // held back.
    EXPECT_FALSE(Navigation::Of(*world).built()) << "the mesh waits for its surface";
    op->allowSceneActivation = true;
    Step(2);
    EXPECT_TRUE(Navigation::Of(*world).built());
    EXPECT_EQ(built(), 1) << "the surface took the mesh instead of building another";
    EXPECT_TRUE(Navigation::Of(*world).SamplePosition({3, 0, 3}, 1));
    EXPECT_FALSE(Navigation::Of(*world).SamplePosition({40, 0, 0}, 1))
        << "a switched-off floor is left out";
}

TEST_F(SceneLoading, TheTemplatesAFileNamesAreInstancesAndReferencesWhateverTheFieldIsCalled) {
    // Tower is named twice, once as an instance and once in a list of references, and must come
    // back once. Bullet sits in a field called "prefab" like an instance's key, but with the
    // "prefab:" prefix in its value, which has to be dropped.
    const auto doc = nlohmann::json::parse(R"({ "objects": [ { "prefab": "Tower" },
        { "name": "Drops", "components": [ { "type": "Spawner", "fields": {
          "prefab": "prefab:Bullet", "others": ["prefab:Tower", "prefab:Item"] } } ] } ] })");
    std::vector<std::string> named = SceneLoader::TemplatesNamed(doc);
    // Sorted so that the comparison does not depend on the order in which the names were found.
    std::sort(named.begin(), named.end());
    EXPECT_EQ(named, (std::vector<std::string>{"Bullet", "Item", "Tower"}));
}

TEST_F(SceneLoading, FailedBackgroundLoadKeepsTheCurrentScene) {
    assets.Scene("First", R"({ "objects": [ { "name": "Old" } ] })");
    ASSERT_EQ(SceneLoadError("First"), "");
    LogCapture log;
    auto op = SceneManager::LoadSceneAsync("Missing");
    Step(3);
    // A failed load counts as done too, so code that waits for isDone has to look at error() to
    // tell failure from success.
    EXPECT_TRUE(op->isDone());
    EXPECT_NE(op->error().find("Missing.json"), std::string::npos);
    EXPECT_NE(GameObject::Find("Old"), nullptr);
}

/// Destroys another object when it is destroyed itself (a pool that goes with its owner).
class TakesAlong : public Component {
public:
    Ref<GameObject> other;
    template <class V>
    void Reflect(V&) {}
    void OnDestroy() override {
        // The Ref turns false once its object is gone, so a pool that was destroyed first is left
        // alone.
        if (other) World::Current().Destroy(other.Get());
    }
};

TEST_F(SceneLoading, AnObjectQueuedWhileALoadDestroysItIsNotTouchedOnceFreed) {
    assets.Scene("Next", R"({ "objects": [ { "name": "New" } ] })");
    TypeRegistry::Global().Register<TakesAlong>("TakesAlong");
    GameObject* owner = Make("Owner");
    GameObject* pool = Make("Pool");  // after the owner: the load destroys it after the queueing
    owner->AddComponent<TakesAlong>()->other = pool;
    // This only asks for the load. When the old scene is torn down, the owner's OnDestroy asks for
    // the pool's destruction, although the same load is about to destroy the pool anyway.
    SceneManager::LoadScene("Next");
    Step();  // the load replaces the scene at the end of the frame; the dead are freed
    Step();  // the queue runs: the pool it names is gone and must be skipped, not read (the
             // sanitizer build reports a read of the freed object where it is not)
    EXPECT_NE(GameObject::Find("New"), nullptr);
}

TEST_F(SceneLoading, PersistentObjectsSurviveALoadAndReloadingMakesAFreshScene) {
    assets.Scene("Menu", R"({ "objects": [ { "name": "Gender" }, { "name": "Menu" } ] })");
    ASSERT_EQ(SceneLoadError("Menu"), "");
    // These are Refs and not plain pointers because a Ref can still be asked whether its object
    // lives after the load has destroyed it.
    Ref<GameObject> keeper = GameObject::Find("Gender");
    Ref<GameObject> menu = GameObject::Find("Menu");
    world->DontDestroyOnLoad(*keeper);
    // Loads the scene that is already active; this must build it anew and not be passed over as
    // nothing to do.
    SceneManager::LoadScene("Menu");
    EXPECT_TRUE(menu) << "a load waits for the end of the frame";
    Step();
    EXPECT_TRUE(keeper);
    EXPECT_FALSE(menu);
    // This has to be a new Menu, since the Ref to the old one has just been found empty.
    EXPECT_NE(GameObject::Find("Menu"), nullptr);
    EXPECT_NE(GameObject::Find("/Gender"), nullptr);
}

}  // namespace
}  // namespace arena::test
