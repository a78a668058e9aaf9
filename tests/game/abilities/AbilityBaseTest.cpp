// The ability assets: the level table read by level number, definitions that name their class,
// the one library all classes share, and what a definition may and may not refer to.

#include "engine/content/ContentError.h"
#include "game/abilities/BulletAbilityBase.h"
#include "support/NoReferences.h"
#include "support/TempAssets.h"
#include "support/WorldTestContext.h"

#include <fstream>

namespace arena::test {
namespace {

using game::AbilityBase;
using game::BulletAbilityBase;

// A definition class with no fields of its own, for tests of the data that AbilityBase reads
// itself.
struct PlainAbility : AbilityBase {
    void SetupAbility(game::Character*, int) override {}
};
// A class one level further down, used to show that the `bulletPrefab` field is read and that the
// real class is kept behind an AbilityBase pointer.
struct ShotAbility : BulletAbilityBase {
    void SetupAbility(game::Character*, int) override {}
    void SetupBulletAbility(game::Character*, game::Projectile*) override {}
};

class Abilities : public WorldTestContext {
protected:
    TempAssets assets;

    // The class names must be registered before a definition is read, because "type" is looked up
    // among them. The folder must exist too, since opening a file for writing does not create it.
    void SetUp() override {
        AbilityBase::RegisterKind<PlainAbility>("PlainAbility");
        AbilityBase::RegisterKind<ShotAbility>("ShotAbility");
        std::filesystem::create_directories(assets.root() / "data" / "abilities");
        assets.Prefab("Shot", R"({ "name": "Shot" })");
    }
    // The temporary stream closes at the end of the statement, so the whole file is on disk before
    // a test asks for the library.
    void File(const std::string& name, const std::string& json) {
        std::ofstream(assets.root() / "data" / "abilities" / (name + ".json")) << json;
    }
    // Builds an ability straight from text, without a file and without adding it to the library.
    static std::shared_ptr<AbilityBase> Parse(const std::string& json) {
        return AbilityBase::FromJson(Json::parse(json));
    }
};

TEST_F(Abilities, LevelsAreFoundByTheirNumberNotTheirPlace) {
    // Level 2 is listed first on purpose: reading by position would give level 1 a cost of 30
    // instead of 10.
    auto a = Parse(R"({ "type": "PlainAbility", "abilityLevel": [
        { "level": 2, "cost": 30, "value": 7.9 }, { "level": 1, "cost": 10, "value": 5 } ] })");
    EXPECT_EQ(a->GetLevelMax(), 2);
    EXPECT_EQ(a->GetLevelCost(1), 10);
    EXPECT_FLOAT_EQ(a->GetLevelValue(2), 7.9f);
    // Levels outside the table return 0 instead of failing, so a caller that must tell "free" from
    // "missing" has to use HasNextLevel or GetLevelMax.
    EXPECT_EQ(a->GetLevelCost(3), 0) << "no such level: no price";
    EXPECT_EQ(a->GetLevelValue(0), 0);
    EXPECT_TRUE(a->HasNextLevel(1));
    // Level 2 is the last one, as the table has no entry numbered 3.
    EXPECT_FALSE(a->HasNextLevel(2));
}

TEST_F(Abilities, ADefinitionMakesTheClassItNamesWithItsFields) {
    auto a = Parse(R"({ "type": "ShotAbility", "title": "冰凍", "description": "需 {0} 個",
        "backgroundColor": [0.2, 0.6, 1, 0.4], "icon": "asset:icons/ac_unit",
        "bulletPrefab": "prefab:Shot" })");
    // The reader returns the base type; the cast proves that the object really is the class named
    // in "type".
    auto* shot = dynamic_cast<ShotAbility*>(a.get());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->title, "冰凍");
    EXPECT_EQ(shot->icon.name, "ac_unit");
    EXPECT_FLOAT_EQ(shot->backgroundColor.a, 0.4f);
    ASSERT_TRUE(shot->bulletPrefab);
    EXPECT_EQ(shot->bulletPrefab->name, "Shot");
    // With no "backgroundColor" in the data, the alpha keeps its default of 0.1.
    EXPECT_FLOAT_EQ(Parse(R"({ "type": "PlainAbility" })")->backgroundColor.a, 0.1f);
}

TEST_F(Abilities, BadDefinitionsSayWhatIsWrong) {
    // Each bad definition is paired with a word that the error must contain, so that an author can
    // find the mistake: the missing key, the unknown class, the misspelt field or the unusable
    // reference.
    struct Case {
        const char* json;
        const char* says;
    } cases[] = {
        {R"({ "title": "x" })", "type"},
        {R"({ "type": "NoSuchAbility" })", "NoSuchAbility"},
        {R"({ "type": "PlainAbility", "titel": "x" })", "titel"},
        {R"({ "type": "PlainAbility", "abilityLevel": [ { "level": "one" } ] })", "level"},
        {R"({ "type": "ShotAbility", "bulletPrefab": "/Scene/Object" })", "/Scene/Object"},
        {R"({ "type": "ShotAbility", "bulletPrefab": "prefab:Missing" })", "Missing"},
    };
    for (const Case& c : cases) {
        // A try block is used because the message is checked as well as the type. ADD_FAILURE does
        // not stop the test, so the remaining cases still run.
        try {
            Parse(c.json);
            ADD_FAILURE() << c.json << " was accepted";
        } catch (const FieldError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

TEST_F(Abilities, EveryClassLivesInOneLibraryAndAFieldTakesOnlyItsOwn) {
    // Both files are written before Get(), which reads the folder.
    File("Plain", R"({ "type": "PlainAbility", "title": "p" })");
    File("Shot", R"({ "type": "ShotAbility", "title": "s" })");
    auto& library = AssetLibrary<AbilityBase>::Get();
    ASSERT_TRUE(library.Find("Shot"));
    // The name comes from the file, Shot.json, and not from the title "s".
    EXPECT_EQ(library.Find("Shot")->name, "Shot");

    NoReferences ctx;
    std::shared_ptr<BulletAbilityBase> field;
    FieldTraits<std::shared_ptr<BulletAbilityBase>>::Read(field, Json("asset:abilities/Shot"), ctx);
    // Comparing the pointers shows that the field shares ownership of the library's object.
    EXPECT_EQ(field, library.Find("Shot")) << "the same asset, not a second copy";
    EXPECT_EQ(FieldTraits<std::shared_ptr<BulletAbilityBase>>::Write(field), "asset:abilities/Shot");
    // "Plain" exists in the shared library, but it is not a BulletAbilityBase, so a field of that
    // type must refuse it.
    EXPECT_THROW(FieldTraits<std::shared_ptr<BulletAbilityBase>>::Read(
                     field, Json("asset:abilities/Plain"), ctx),
                 FieldError);
}

TEST_F(Abilities, ABadFileNamesItself) {
    // A number stands where the list of levels belongs. The error in the field is passed on as a
    // ContentError that names both the file and the field.
    File("Broken", R"({ "type": "PlainAbility", "abilityLevel": 3 })");
    try {
        AssetLibrary<AbilityBase>::Get();
        ADD_FAILURE() << "the broken file was accepted";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("Broken.json"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("abilityLevel"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace arena::test
