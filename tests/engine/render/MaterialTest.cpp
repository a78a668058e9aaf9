/*
 * Pins down where a renderer's values come from: a shared material, its own copy of one, or a
 * property block laid over either. Materials are held by shared_ptr, so the renderer tests compare
 * pointers to tell a copy from the original, then write through one holder and look at the others.
 * The remaining tests take Material and MaterialPropertyBlock by themselves, through defaults,
 * equality, JSON reading and writing, and refused input. Named materials live in the AssetLibrary,
 * whose built-in assets start afresh with each World.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"

#include "support/NoReferences.h"
#include "support/WorldTestContext.h"

namespace arena::test {
namespace {

/// A model root with three renderer parts, each with its own material, like a character made
/// of body, head and weapon pieces.
class ModelFixture : public WorldTestContext {
protected:
    // These initialisers run once the WorldTestContext base is built and before SetUp, which needs
    // model as the parent of the parts.
    GameObject* model = Make("Model");
    std::vector<MeshRenderer*> parts;
    std::shared_ptr<Material> red = Named("Red", Color{1, 0, 0, 1});

    void SetUp() override {
        for (const char* n : {"Body", "Head", "Gun"}) {
            auto* r = Make(n, &model->transform())->AddComponent<MeshRenderer>();
            r->SetSharedMaterial(Named(std::string(n) + "Mat", Color{0.5f, 0.5f, 0.5f, 1}));
            parts.push_back(r);
        }
    }
    // Adds the material to the library under its name, so a test can fetch the untouched asset
    // later, as the BodyMat check does.
    static std::shared_ptr<Material> Named(const std::string& name, const Color& c) {
        auto m = std::make_shared<Material>();
        m->SetMainColor(c);
        return AssetLibrary<Material>::Get().Add(name, m);
    }
};

TEST_F(ModelFixture, MaterialValueBlocksSurviveAMaterialChange) {
    // The model handler's way: values go into one shared block applied to every renderer...
    MaterialPropertyBlock block;
    block.SetFloat("_Level", 0.25f);
    block.SetTexture("_MainTex", {"textures", "Body"});
    for (auto* r : parts) r->SetPropertyBlock(block);
    // ...then a material swap, reading each renderer's values back into the block.
    for (auto* r : parts) {
        r->SetMaterial(red);
        r->GetPropertyBlock(block);
    }
    EXPECT_EQ(block.GetFloat("_Level"), 0.25f);
    for (auto* r : parts) {
        EXPECT_EQ(r->sharedMaterial(), red);
        // Red has no _Level and would give 0, so 0.25 can only come from the block.
        EXPECT_EQ(r->ResolvedFloat("_Level"), 0.25f)
            << "the block still overrides the new material";
        EXPECT_EQ(r->ResolvedTexture("_MainTex"), (AssetRef{"textures", "Body"}));
        EXPECT_EQ(r->ResolvedColor("_Color"), (Color{1, 0, 0, 1}))
            << "values the block lacks come from the material";
    }
    EXPECT_EQ(red->GetFloat("_Level"), 0.0f) << "the block copied nothing into the material";
}

TEST_F(ModelFixture, FirstRenderersInstanceSharedByTheWholeModel) {
    // The model handler at creation: every part gets the first part's own instance.
    auto instance = parts[0]->material();
    for (auto* r : parts) r->SetMaterial(instance);
    for (auto* r : parts) {
        EXPECT_EQ(r->sharedMaterial(), instance);
        EXPECT_EQ(r->material(), instance)
            << "an assigned material is the renderer's own: no further copy";
    }
    // All parts hold the same instance, so an edit through the third shows on the first, while
    // BodyMat, the source of the copy, stays unchanged.
    parts[2]->material()->EnableKeyword("_EMISSION");
    EXPECT_TRUE(parts[0]->sharedMaterial()->IsKeywordEnabled("_EMISSION"));
    EXPECT_FALSE(AssetLibrary<Material>::Get().Find("BodyMat")->IsKeywordEnabled("_EMISSION"));
}

TEST_F(ModelFixture, InstanceAndSharedMaterialAreIndependent) {
    parts[0]->SetSharedMaterial(red);
    parts[1]->SetSharedMaterial(red);
    auto own = parts[0]->material();
    EXPECT_NE(own, red);
    EXPECT_EQ(own->name, "Red (Instance)");
    EXPECT_EQ(parts[0]->material(), own) << "asked again, the same copy";
    own->SetMainColor(Color{0, 0, 1, 1});
    EXPECT_EQ(red->color(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(parts[1]->sharedMaterial()->color(), (Color{1, 0, 0, 1}));

    red->SetFloat("_Glow", 2);  // editing the shared asset reaches every user but the copy
    EXPECT_EQ(parts[1]->ResolvedFloat("_Glow"), 2);
    // The copy was taken before _Glow was set, and a float that is not set reads as 0.
    EXPECT_EQ(parts[0]->ResolvedFloat("_Glow"), 0);

    // Assigning a shared material ends ownership, even when it is the very asset the old copy was
    // made from.
    parts[0]->SetSharedMaterial(red);
    EXPECT_NE(parts[0]->material(), own) << "back on the shared asset, a new copy is made";
}

TEST_F(ModelFixture, DirectWritesToTheSlotsNeverLetARendererEditTheAsset) {
    parts[0]->material();                // own copy of slot 0
    // This bypasses SetSharedMaterial, so the renderer is not told that its copy is gone.
    // material() must still treat red as foreign and copy it, or the colour set on the next line
    // would land in the shared asset.
    parts[0]->sharedMaterials[0] = red;  // as a data load would write the field
    parts[0]->material()->SetMainColor(Color::Clear());
    EXPECT_EQ(red->color(), (Color{1, 0, 0, 1}));
}

TEST_F(ModelFixture, CloneSharesMaterialsUntilItAsksForItsOwn) {
    auto own = parts[0]->material();
    own->SetFloat("_Level", 0.5f);
    GameObject* copy = Instantiate(parts[0]->gameObject());
    auto* r = copy->GetComponent<MeshRenderer>();
    // The clone starts with the same material pointer but does not inherit ownership of it. Its
    // first material() call therefore makes a copy, which carries the 0.5 along.
    EXPECT_EQ(r->sharedMaterial(), own);
    EXPECT_NE(r->material(), own);
    EXPECT_EQ(r->material()->GetFloat("_Level"), 0.5f);
}

TEST(MaterialValues, KeywordsAndDefaults) {
    Material m;
    EXPECT_FALSE(m.IsKeywordEnabled("_EMISSION"));
    m.EnableKeyword("_EMISSION");
    // Keywords form a set and are not counted: enabled twice, one disable turns the keyword off.
    m.EnableKeyword("_EMISSION");
    EXPECT_TRUE(m.IsKeywordEnabled("_EMISSION"));
    m.DisableKeyword("_EMISSION");
    EXPECT_FALSE(m.IsKeywordEnabled("_EMISSION"));
    // Disabling a keyword that was never enabled must do no harm.
    m.DisableKeyword("_NEVER_SET");
    EXPECT_EQ(m.GetFloat("_Missing"), 0);
    EXPECT_EQ(m.color(), Color::White()) << "an untinted material is white";
    MaterialPropertyBlock b;
    EXPECT_TRUE(b.isEmpty());
    // A block answers a missing colour with Clear, whereas a new material's main colour is white.
    EXPECT_EQ(b.GetColor("_Color"), Color::Clear());
}

TEST(MaterialData, DefinitionRoundTrips) {
    Json def = {{"shader", "Dissolve"},
                {"floats", {{"_Level", 0.5}}},
                {"colors", {{"_EmissionColor", "#00FFFF"}}},
                {"textures", {{"_MainTex", "asset:textures/Body"}}},
                {"keywords", {"_EMISSION"}}};
    auto m = Material::FromJson(def);
    EXPECT_EQ(m->shader, "Dissolve");
    EXPECT_EQ(m->GetFloat("_Level"), 0.5f);
    // Two hex digits make one channel: 00 is 0 and FF is 1. With six digits the alpha is 1.
    EXPECT_EQ(m->GetColor("_EmissionColor"), (Color{0, 1, 1, 1}));
    EXPECT_EQ(m->mainTexture(), (AssetRef{"textures", "Body"}));
    EXPECT_TRUE(m->IsKeywordEnabled("_EMISSION"));
    // The second output is compared with the first and not with def, since the written form need
    // not match the input key for key.
    auto again = Material::FromJson(m->ToJson());
    EXPECT_EQ(again->ToJson(), m->ToJson());
}

TEST(MaterialData, BadDefinitionsNameTheValue) {
    // Each entry breaks one rule: the definition is an object, shader is a string, floats are
    // numbers, colours are hex digits, textures carry the "asset:" prefix and keywords are a list.
    const Json bad[] = {
        Json::array(),
        {{"shader", 3}},
        {{"floats", {{"_Level", "high"}}}},
        {{"colors", {{"_Color", "#GG0000"}}}},
        {{"textures", {{"_MainTex", "textures/Body"}}}},
        {{"keywords", "_EMISSION"}},
    };
    for (const Json& j : bad) EXPECT_THROW(Material::FromJson(j), FieldError) << j.dump();
}

using MaterialFields = WorldTestContext;

TEST_F(MaterialFields, AssetFieldsReadNamesAndInlineDefinitions) {
    NoReferences ctx;
    using Traits = FieldTraits<std::shared_ptr<Material>>;
    std::shared_ptr<Material> m;
    // Reading a name shares the library's own object, so the field can be written back as that
    // name.
    Traits::Read(m, "asset:materials/Default", ctx);
    EXPECT_EQ(m, AssetLibrary<Material>::Get().Find("Default"));
    EXPECT_EQ(Traits::Write(m), "asset:materials/Default");
    // An inline definition builds a material outside the library, so it is written back as an
    // object instead of a name.
    Traits::Read(m, Json{{"shader", "Glow"}}, ctx);
    EXPECT_EQ(m->shader, "Glow");
    EXPECT_EQ(Traits::Write(m)["shader"], "Glow");
    // Null is valid input and empties the field.
    Traits::Read(m, nullptr, ctx);
    EXPECT_EQ(m, nullptr);
    EXPECT_THROW(Traits::Read(m, "asset:materials/Nowhere", ctx), FieldError);
    EXPECT_THROW(Traits::Read(m, "asset:meshes/Cube", ctx), FieldError) << "a mesh is no material";
}

TEST(MaterialValues, ValueBlockFieldRoundTrips) {
    NoReferences ctx;
    MaterialPropertyBlock b;
    b.SetFloat("_Level", 0.5f);
    b.SetColor("_EmissionColor", Color{0, 1, 1, 1});
    b.SetTexture("_MainTex", {"textures", "Body"});
    MaterialPropertyBlock back;
    FieldTraits<MaterialPropertyBlock>::Read(back, FieldTraits<MaterialPropertyBlock>::Write(b),
                                             ctx);
    EXPECT_EQ(back, b);
    // A block has no "ints" section, and an unknown section is refused, not skipped.
    EXPECT_THROW(FieldTraits<MaterialPropertyBlock>::Read(back, Json{{"ints", {}}}, ctx),
                 FieldError);
}

TEST(MaterialValues, ABlockHoldsOneValueANameWhateverTheOrderOfItsSets) {
    // Set in opposite orders, overwritten, one taken out and set again: the same block.
    MaterialPropertyBlock a, b;
    for (const char* name : {"_Level", "_Flash", "_Alpha"}) a.SetFloat(name, 1);
    for (const char* name : {"_Alpha", "_Flash", "_Level"}) b.SetFloat(name, 2);
    // Until here b holds 2 everywhere. These sets must replace the values in place, since a second
    // entry for a name would make the blocks differ.
    b.SetFloat("_Flash", 1);
    b.SetFloat("_Level", 1);
    b.SetFloat("_Alpha", 1);
    a.SetColor("_Color", Color::White());
    // Once its only colour is removed, a must equal a block that never had one. Removing a name
    // that was never set changes nothing.
    a.RemoveColor("_Color");
    a.RemoveColor("_Never");
    EXPECT_EQ(a, b);
    EXPECT_FALSE(a.HasColor("_Color"));
    EXPECT_EQ(a.floats(),
              (std::map<std::string, float>{{"_Alpha", 1}, {"_Flash", 1}, {"_Level", 1}}));
    b.SetFloat("_Level", 0.25f);
    EXPECT_NE(a, b);
    EXPECT_EQ(b.GetFloat("_Level"), 0.25f);
    EXPECT_FALSE(b.HasFloat("_Leve")) << "a name is matched whole, not by its start";
}

TEST(MaterialLibrary, EachWorldStartsWithUntouchedAssets) {
    {
        World w;
        AssetLibrary<Material>::Get().Find("Default")->SetMainColor(Color{0, 1, 0, 1});
    }
    World w;
    EXPECT_EQ(AssetLibrary<Material>::Get().Find("Default")->color(), Color::White());
}

}  // namespace
}  // namespace arena::test
