// The game's own settings refuse what would hang, exhaust or break a run, through the ranges in
// their reflection lists: each damaged value names the file, the object path and the field,
// and nothing of the scene is loaded.

#include "app/setup/Setup.h"
#include "support/SceneLoadError.h"
#include "support/TempAssets.h"
#include "support/WorldTestContext.h"

namespace arena::test {
namespace {

// One damaged setting: what labels the case in a failure, object is the JSON text placed in the
// scene's object list, and message is matched as a part of the error, not as the whole of it.
struct Damage {
    const char* what;
    const char* object;   // one scene object
    const char* message;  // a part of the error text
};

class DamagedContent : public WorldTestContext {
protected:
    TempAssets assets;
    void SetUp() override {
        // The component types have to be set up before any scene is loaded, or a case could be
        // refused for its type instead of its value.
        app::SetupWorld(*world);
        // A sound template that two cases refer to. With it in place, the list case can fail only
        // on the null beside it, and the override case only on the overridden value.
        assets.Prefab("Guard",
                      R"({ "name": "Guard", "components": [ { "type": "CharacterHealth" } ] })");
    }
};

TEST_F(DamagedContent, EveryDamagedSettingIsRefusedWithItsPlace) {
    // Each case damages a single field, so the text expected can come from no other setting. A
    // number out of range is reported as path, type and field, value, then the limits: a SpawnTime
    // of 0 gives "0 is outside 1 to 3600". A null in a list adds its index counted from zero, so
    // the second entry reads "[1]". The override case expects the path /T, the name of the placed
    // object, not that of its template Guard.
    const Damage cases[] = {
        {"enemies a wave beyond reason",
         R"({ "name": "Level", "components": [ { "type": "LevelManager", "fields": { "EnemyAcount_0_3": 2147483647 } } ] })",
         "/Level: LevelManager.EnemyAcount_0_3: 2147483647 is outside 0 to 100"},
        {"negative pause between groups",
         R"({ "name": "Level", "components": [ { "type": "LevelManager", "fields": { "BornSecond_3_8": -1 } } ] })",
         "/Level: LevelManager.BornSecond_3_8: -1 is outside 0 to 3600"},
        {"null in a list of enemy templates",
         R"({ "name": "Level", "components": [ { "type": "LevelManager", "fields": { "enenyPrefab_0_3": ["prefab:Guard", null] } } ] })",
         "/Level: LevelManager.enenyPrefab_0_3: [1]: null is not allowed here"},
        {"null boss template",
         R"({ "name": "Level", "components": [ { "type": "LevelManager", "fields": { "BossPrefab": [null] } } ] })",
         "LevelManager.BossPrefab: [0]: null is not allowed here"},
        {"boss every 0 seconds",
         R"({ "name": "Level", "components": [ { "type": "BossManager", "fields": { "SpawnTime": 0 } } ] })",
         "/Level: BossManager.SpawnTime: 0 is outside 1 to 3600"},
        {"negative health",
         R"({ "name": "Hero", "components": [ { "type": "CharacterHealth", "fields": { "initialHealth": -5 } } ] })",
         "/Hero: CharacterHealth.initialHealth: -5 is outside 1 to 1000000"},
        {"negative health through a template override",
         R"({ "prefab": "Guard", "name": "T", "overrides": { "CharacterHealth": { "maximunHealth": -1 } } })",
         "/T: CharacterHealth.maximunHealth: -1 is outside 1 to 1000000"},
        {"a weapon that fires every frame",
         R"({ "name": "Gun", "components": [ { "type": "CharacterWeapon", "fields": { "fireRate": 0 } } ] })",
         "/Gun: CharacterWeapon.fireRate: 0 is outside 0.001 to 3600"},
        {"a drop chance past certain",
         R"({ "name": "E", "components": [ { "type": "CharacterDropItems", "fields": { "DropProbability": 1000 } } ] })",
         "/E: CharacterDropItems.DropProbability: 1000 is outside -100 to 100"},
        {"a condition number of no condition",
         R"({ "name": "E", "components": [ { "type": "Character", "fields": { "characterType": 9 } } ] })",
         "/E: Character.characterType: 9 is outside 0 to 1"},
    };
    for (const Damage& d : cases) {
        // The case's object becomes the only entry of a scene file that has the same name each
        // time, so this must be written before the load below reads it.
        assets.Scene("Bad", std::string(R"({ "objects": [ )") + d.object + " ] }");
        // The error comes back as text. Should a damaged scene load without complaint, an empty
        // text would fail both searches below.
        const std::string error = SceneLoadError("Bad");
        // EXPECT and not ASSERT, so that one setting slipping through does not hide the results of
        // the cases after it.
        EXPECT_NE(error.find("Bad.json"), std::string::npos) << d.what << ": " << error;
        // The label and the real error are printed together, because the line number is the same
        // for all cases and would not tell which one failed.
        EXPECT_NE(error.find(d.message), std::string::npos) << d.what << "\n  gave: " << error;
    }
}

}  // namespace
}  // namespace arena::test
