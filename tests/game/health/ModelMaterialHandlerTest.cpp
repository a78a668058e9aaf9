// The model's material handler: every part keeps its own look, wears a blink or a dissolve in its
// own colour, takes shared values that outlast material changes, and a missing model is warned of.

#include "game/health/ModelMaterialHandler.h"
#include "support/FigureModel.h"

namespace arena::test {
namespace {

using game::ModelMaterialHandler;

// The handler gets a staged object of its own under a live figure, because it looks up the model
// when it wakes: modelObject has to be set before Awaken.
class MaterialHandler : public WorldTestContext {
protected:
    GameObject* figure = Make("Figure");
    FigureModel model;
    ModelMaterialHandler* handler = nullptr;

    void SetUp() override {
        model.Build(*world, *figure, false);
        GameObject* staged = world->CreateStaged("Handler", &figure->transform());
        handler = staged->AddComponent<ModelMaterialHandler>();
        handler->modelObject = model.root;
        world->Awaken(*staged, &figure->transform());
    }
};

// Finding the renderers must not touch them: each part still shows the colour and shader it was
// built with.
TEST_F(MaterialHandler, FindsEveryPartAndLeavesEachItsOwnLook) {
    ASSERT_EQ(handler->modelRenderers.size(), 3u);
    EXPECT_EQ(model.ColourOf(1), (Color{0.9f, 0.8f, 0.7f, 1}));
    EXPECT_EQ(model.ShaderOf(2), "Toon");
}

// Each part keeps its own red, green and blue and takes only the alpha of the blink, so (1, 0.4,
// 0.3) is worn with 0.25.
TEST_F(MaterialHandler, ASetMaterialIsWornInEachPartsColourAndTheOwnLookComesBack) {
    auto own = model.parts[0]->sharedMaterial();
    handler->SetMaterial(model.blink);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(model.ShaderOf(i), "Transparent");
    EXPECT_EQ(model.ColourOf(0), (Color{1, 0.4f, 0.3f, 0.25f}));
    EXPECT_EQ(model.ColourOf(2), (Color{0.1f, 0.1f, 0.1f, 0.25f}));
    // Kept to compare pointers later: the second blink must reuse this very material.
    auto worn = model.parts[0]->sharedMaterial();
    // Handing back part 0's own material restores every part to its own look. Part 1 returns to
    // its own colour and does not take on part 0's.
    handler->SetMaterial(own);
    EXPECT_EQ(model.ShaderOf(1), "Toon");
    EXPECT_EQ(model.ColourOf(1), (Color{0.9f, 0.8f, 0.7f, 1}));
    handler->SetMaterial(model.blink);
    EXPECT_EQ(model.parts[0]->sharedMaterial(), worn) << "a blink makes no new copy per flash";
    EXPECT_EQ(model.blink->color(), (Color{1, 1, 1, 0.25f})) << "the shared asset is untouched";
}

// Compares pointers, so no part may wear a copy. All three also show the ice colour in place of
// their own.
TEST_F(MaterialHandler, AMaterialThatDoesNotAskForTheLookIsWornAsItIsByEveryPart) {
    auto ice = MakeMaterial("Toon", {0.6f, 0.85f, 1, 1});
    handler->SetMaterial(ice);
    for (MeshRenderer* r : model.parts) EXPECT_EQ(r->sharedMaterial(), ice);
    EXPECT_EQ(model.ColourOf(2), (Color{0.6f, 0.85f, 1, 1}));
}

// The level is set while the own look is worn and read after the change to the dissolve, so it
// must not be stored in the material that was replaced.
TEST_F(MaterialHandler, AValueSetBeforeAMaterialChangeStaysInForce) {
    handler->SetFloat("_Level", 0.5f);
    handler->SetMaterial(model.dissolve);
    for (MeshRenderer* r : model.parts) EXPECT_FLOAT_EQ(r->ResolvedFloat("_Level"), 0.5f);
    handler->SetColor("_EmissionColor", {0, 0.5f, 1, 1});
    EXPECT_EQ(model.parts[2]->ResolvedColor("_EmissionColor"), (Color{0, 0.5f, 1, 1}));
}

// Several kinds of value share each part's block. Setting the level twice and clearing the
// emission colour must leave the texture and the outline that part 1 was given directly.
TEST_F(MaterialHandler, AValueSetOrClearedTouchesOnlyThatValueOfEachPart) {
    model.parts[1]->SetBlockFloat("_Outline", 0.02f);  // a part's own value, set elsewhere
    handler->SetTexture("_MainTex", {"textures", "Body"});
    for (float level : {0.25f, 0.75f}) {
        handler->SetFloat("_Level", level);
        for (MeshRenderer* r : model.parts) EXPECT_FLOAT_EQ(r->ResolvedFloat("_Level"), level);
    }
    handler->SetColor("_EmissionColor", {0, 0.5f, 1, 1});
    handler->ClearColor("_EmissionColor");
    EXPECT_FLOAT_EQ(model.parts[1]->ResolvedFloat("_Outline"), 0.02f);
    EXPECT_FALSE(model.parts[0]->propertyBlock().HasColor("_EmissionColor"));
    for (MeshRenderer* r : model.parts)
        EXPECT_EQ(r->ResolvedTexture("_MainTex"), (AssetRef{"textures", "Body"}));
    // The handler's own block must not pick up values read from a part, or it would spread part
    // 1's outline to the others.
    EXPECT_FALSE(handler->propertyBlock.HasFloat("_Outline")) << "the handler keeps only its own";
}

TEST_F(MaterialHandler, AKeywordSitsOnEachPartsOwnInstanceAndOutlastsABlink) {
    // Taken before the keyword is set, because the parts wear instances of their own afterwards.
    // It serves both to check that the asset stays plain and to ask for the own look again.
    auto shared = model.parts[0]->sharedMaterial();
    handler->SetEnable("_EMISSION", true);
    for (MeshRenderer* r : model.parts)
        EXPECT_TRUE(r->sharedMaterial()->IsKeywordEnabled("_EMISSION"));
    EXPECT_FALSE(shared->IsKeywordEnabled("_EMISSION")) << "the asset others share stays plain";
    handler->SetMaterial(model.blink);
    // Asking for the asset by its original pointer must bring back the instance with the keyword,
    // not the plain asset.
    handler->SetMaterial(shared);
    EXPECT_TRUE(model.parts[1]->sharedMaterial()->IsKeywordEnabled("_EMISSION"));
    handler->SetEnable("_EMISSION", false);
    EXPECT_FALSE(model.parts[1]->sharedMaterial()->IsKeywordEnabled("_EMISSION"));
}

// Taking a glow off is not the same as switching the keyword off. ResetKeyword returns each part
// to the state its own look had, so parts 0 and 1 go dark while part 2 keeps its keyword.
TEST_F(MaterialHandler, AGlowTakenOffLeavesEachPartAsItsOwnLookHasIt) {
    model.parts[2]->sharedMaterial()->EnableKeyword("_EMISSION");  // eyes that glow by themselves
    model.parts[2]->sharedMaterial()->SetColor("_EmissionColor", {1, 0, 0, 1});
    handler->SetEnable("_EMISSION", true);
    handler->SetColor("_EmissionColor", {0.3f, 0.6f, 1, 1});
    EXPECT_EQ(model.parts[0]->ResolvedColor("_EmissionColor"), (Color{0.3f, 0.6f, 1, 1}));
    handler->ResetKeyword("_EMISSION");
    // Dropping the shared colour uncovers what each material holds itself, which for part 2 is the
    // red set above.
    handler->ClearColor("_EmissionColor");
    EXPECT_FALSE(model.parts[0]->sharedMaterial()->IsKeywordEnabled("_EMISSION"));
    EXPECT_FALSE(model.parts[1]->sharedMaterial()->IsKeywordEnabled("_EMISSION"));
    EXPECT_TRUE(model.parts[2]->sharedMaterial()->IsKeywordEnabled("_EMISSION"));
    EXPECT_EQ(model.parts[2]->ResolvedColor("_EmissionColor"), (Color{1, 0, 0, 1}))
        << "the eyes glow in their own colour again";
    EXPECT_EQ(model.ColourOf(0), (Color{1, 0.4f, 0.3f, 1})) << "no colour of the body touched";
}

// The keyword arrives while the blink covers the own look, so it has to be applied to the hidden
// own materials too, and to instances of them, since the asset stays plain.
TEST_F(MaterialHandler, AKeywordSetDuringABlinkShowsWhenTheOwnLookComesBack) {
    auto own = model.parts[0]->sharedMaterial();
    handler->SetMaterial(model.blink);  // a hit's blink is showing when the freeze glows
    handler->SetEnable("_EMISSION", true);
    handler->SetMaterial(own);
    for (MeshRenderer* r : model.parts)
        EXPECT_TRUE(r->sharedMaterial()->IsKeywordEnabled("_EMISSION"));
    EXPECT_FALSE(own->IsKeywordEnabled("_EMISSION"));
}

TEST(MaterialHandlerWithoutModel, WarnsAtCreationAndAtEveryMaterialChange) {
    World world;
    // The capture has to exist before the handler, because the first warning comes while the
    // component is being added to a live object.
    LogCapture log;
    auto* handler = world.CreateGameObject("Handler")->AddComponent<ModelMaterialHandler>();
    EXPECT_TRUE(log.Contains("Model Object Is Null!"));
    handler->SetMaterial(MakeMaterial("Toon", Color::White()));
    handler->SetFloat("_Level", 1);
    EXPECT_TRUE(log.Contains("Renderers Length Is 0!"));
    // Without renderers SetFloat stores nothing, so the handler's block stays empty.
    EXPECT_TRUE(handler->propertyBlock.isEmpty());
}

}  // namespace
}  // namespace arena::test
