// One rule for finding a component, in code and in data: the class or a subclass, the first in
// component order, the transform by its own type; a type name in data that is not registered is
// an error, never an empty answer. And one rule for finding an object by name.

#include "engine/EngineSetup.h"
#include "engine/content/ContentError.h"
#include "engine/content/SceneManager.h"
#include "engine/scenario/ScenarioRunner.h"
#include "support/SceneLoadError.h"
#include "support/TempAssets.h"
#include "support/WorldTestContext.h"

#include <sstream>

namespace arena::test {
namespace {

// Root of a two-level family: Shotgun derives from it and adds nothing, so a lookup or an override
// by the name "Weapon" has to reach both classes, and "shots" is the same reflected member in
// either.
class Weapon : public Component {
public:
    int shots = 0;
    template <class V>
    void Reflect(V& v) {
        v.Field("shots", shots);
    }
};
class Shotgun : public Weapon {};
class Stock : public Component {};

class ComponentLookup : public WorldTestContext {
protected:
    TempAssets assets;
    void SetUp() override {
        // Scene data and r.Find resolve type names through this registry, so the names have to be
        // entered before a test loads a scene or looks one up.
        TypeRegistry::Global()
            .Register<Weapon>("Weapon")
            .Register<Shotgun>("Shotgun")
            .Register<Stock>("Stock");
        InstallEngineSystems(*world);
    }
};

TEST_F(ComponentLookup, TypedAndNamedLookupsFollowOneRule) {
    GameObject* g = Make("Figure");
    // The order is deliberate: Stock first and the exact Weapon last. A lookup that took the first
    // component blindly would return stock, and one that preferred the exact class would return
    // weapon; the rule wants shotgun.
    auto* stock = g->AddComponent<Stock>();
    auto* shotgun = g->AddComponent<Shotgun>();
    auto* weapon = g->AddComponent<Weapon>();
    const TypeRegistry& r = TypeRegistry::Global();
    EXPECT_EQ(g->GetComponent<Weapon>(), shotgun) << "a subclass counts, the first one wins";
    // Find's result is dereferenced unchecked here, which relies on SetUp having registered the
    // name.
    EXPECT_EQ(g->GetComponent(*r.Find("Weapon")), shotgun);
    EXPECT_EQ(g->GetComponent<Shotgun>(), shotgun);
    EXPECT_EQ(g->GetComponent(*r.Find("Shotgun")), shotgun);
    EXPECT_EQ(g->GetComponent(*r.Find("Stock")), stock);
    // No transform was added by hand, yet the typed lookup and the one by type information must
    // both return the object's own.
    EXPECT_EQ(g->GetComponent<Transform>(), &g->transform());
    EXPECT_EQ(g->GetComponent(TypeOf<Transform>()), &g->transform());
    EXPECT_EQ(g->GetComponents<Weapon>(), (std::vector<Weapon*>{shotgun, weapon}));
    EXPECT_EQ(g->GetComponents<Transform>(), (std::vector<Transform*>{&g->transform()}));
    // A registered type that the object lacks gives null; that is a normal answer, unlike an
    // unregistered name in data.
    EXPECT_EQ(Make("Bare")->GetComponent<Weapon>(), nullptr);
}

TEST_F(ComponentLookup, DataPathsAndOverridesUseTheSameRule) {
    assets.Prefab("Gun", R"({ "name": "Gun", "components": [ { "type": "Shotgun" } ] })");
    // The prefab holds a Shotgun while the override is keyed by its base class, so the 6 arrives
    // only if overrides accept subclasses as GetComponent does.
    assets.Scene("Level", R"({ "objects": [
        { "prefab": "Gun", "name": "Gun", "overrides": { "Weapon": { "shots": 6 } } },
        { "name": "Hand", "components": [ { "type": "Weapon", "fields": { "shots": 1 } } ] } ] })");
    ASSERT_EQ(SceneLoadError("Level"), "");
    EXPECT_EQ(GameObject::Find("Gun")->GetComponent<Shotgun>()->shots, 6)
        << "an override of Weapon reaches the Shotgun";
}

struct UnknownType {
    // Becomes the test's name suffix unchanged, so it may hold only letters, digits and
    // underscores.
    const char* what;
    // JSON text of one scene object, spliced in as the second entry of "objects".
    const char* object;
    const char* says;
};

class UnknownTypes : public ComponentLookup, public ::testing::WithParamInterface<UnknownType> {};

TEST_P(UnknownTypes, AreLoadErrors) {
    assets.Prefab("Gun", R"({ "name": "Gun", "components": [ { "type": "Shotgun" } ] })");
    // "Keep" is placed in the scene so that the path "/Keep:Rifle" names an object that exists,
    // leaving the type name as the part that cannot be resolved.
    assets.Scene(
        "Bad",
        std::string(
            R"({ "objects": [ { "name": "Keep", "components": [ { "type": "Weapon" } ] }, )") +
            GetParam().object + " ] }");
    std::string error = SceneLoadError("Bad");
    EXPECT_NE(error.find("Bad.json"), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().says), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnknownTypes,
    ::testing::Values(
        UnknownType{"override", R"({ "prefab": "Gun", "overrides": { "Rifle": { "shots": 1 } } })",
                    "/Gun: overrides.Rifle: unknown component type \"Rifle\""},
        UnknownType{
            "path",
            R"({ "name": "Y", "components": [ { "type": "FixedJoint", "fields": { "connectedBody": "/Keep:Rifle" } } ] })",
            "unknown component type in \"/Keep:Rifle\""}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(ComponentLookup, AScenarioPathNamingAnUnknownTypeIsABadFile) {
    assets.Scene(
        "Run", R"({ "objects": [ { "name": "Hand", "components": [ { "type": "Weapon" } ] } ] })");
    // Collects the runner's report, which is searched below and also printed when an expectation
    // fails.
    std::ostringstream out;
    // The step at 0.05 falls before the end at 0.1, so the path is reached within the run's span.
    // An unknown type must give status 2, even though the object "Hand" itself exists.
    int status =
        ScenarioRunner::Run(nlohmann::json::parse(R"({ "scene": "Run", "until": 0.1, "steps": [
        { "at": 0.05, "do": "expect", "path": "/Hand:Rifle.shots", "equals": 0 } ] })"),
                            "test", out, [](World& w) { InstallEngineSystems(w); });
    EXPECT_EQ(status, 2) << out.str();
    // The literal spells a backslash before each quote, because the message is expected inside a
    // quoted string whose own quotes are escaped.
    EXPECT_NE(out.str().find("no component type \\\"Rifle\\\""), std::string::npos) << out.str();
}

TEST_F(ComponentLookup, FindByNameSeesActiveObjectsUnlessAskedForAll) {
    GameObject* hidden = Make("Stick");
    hidden->SetActive(false);
    EXPECT_EQ(GameObject::Find("Stick"), nullptr);
    EXPECT_EQ(GameObject::Find("Stick", /*includeInactive=*/true), hidden);
    // Same name, created second and active: the plain search must pass over the earlier inactive
    // object, while the search that includes inactive ones must stop at it.
    GameObject* shown = Make("Stick");
    EXPECT_EQ(GameObject::Find("Stick"), shown);
    EXPECT_EQ(GameObject::Find("Stick", true), hidden) << "the first in creation order";
    EXPECT_EQ(GameObject::Find("/Stick"), hidden) << "a path finds the object whatever its state";
}

}  // namespace
}  // namespace arena::test
