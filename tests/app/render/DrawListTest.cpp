/*
 * Builds small worlds of props and checks how DrawList sorts their renderers into opaque and
 * transparent batches, each with one entry per instance. A case places renderers, mostly through
 * Prop, then calls Build for the whole world or BuildFrom for a single tree, and reads the batches
 * back without drawing anything. An instance carries the model matrix, emission and effect
 * parameters, so poses and property blocks are checked there. A case that changes a material after
 * building must build again before it reads the result.
 */
#include "app/render/DrawList.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/content/AssetLibrary.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "support/WorldTestContext.h"

namespace arena::app {
namespace {

class DrawListing : public test::WorldTestContext {
protected:
    // Gives each prop a Material object of its own, so props that land in one batch do so by mesh
    // and shade, not because they share a material.
    MeshRenderer* Prop(const std::string& mesh, const std::string& shader, Vector3 at = {}) {
        GameObject* g = Make("Prop");
        g->transform().SetPosition(at);
        g->AddComponent<MeshFilter>()->mesh = AssetLibrary<Mesh>::Get().Require(mesh);
        auto* r = g->AddComponent<MeshRenderer>();
        auto m = std::make_shared<Material>();
        m->shader = shader;
        r->SetSharedMaterial(m);
        return r;
    }
    DrawList list;
};

TEST_F(DrawListing, RepeatedMeshesOfOneShadeShareOneBatch) {
    // The cubes stand at x = 0 to 49, so an instance can be told by its place.
    for (int i = 0; i < 50; ++i) Prop("Cube", "Toon", {float(i), 0, 0});
    for (int i = 0; i < 3; ++i) Prop("Sphere", "Toon");
    // Same mesh as the fifty but another shade, so it needs its own batch: Toon cubes, Toon
    // spheres and this one make 3, and 50 + 3 + 1 gives the 54 instances.
    Prop("Cube", "Dissolve");
    list.Build();
    ASSERT_EQ(list.opaque.size(), 3u);
    EXPECT_EQ(list.opaque[0].instances.size(), 50u);
    // Column 3 of a glm matrix holds the translation, so the last instance at x = 49 shows that
    // the order of creation is kept within the batch.
    EXPECT_EQ(list.opaque[0].instances[49].model[3], glm::vec4(49, 0, 0, 1));
    EXPECT_EQ(list.instanceCount(), 54u);
}

TEST_F(DrawListing, BlendedShadesGoLastAndHiddenRenderersNotAtAll) {
    Prop("Cube", "Toon");
    Prop("Cube", "Shield");
    // Two ways of hiding are tried: the renderer switched off here, the whole object on the next
    // line. Either must drop the cube, which leaves one instance in the Toon batch.
    Prop("Cube", "Toon")->SetEnabled(false);
    Prop("Cube", "Toon")->gameObject().SetActive(false);
    list.Build();
    ASSERT_EQ(list.opaque.size(), 1u);
    EXPECT_EQ(list.opaque[0].instances.size(), 1u);
    ASSERT_EQ(list.transparent.size(), 1u);
    EXPECT_EQ(list.transparent[0].kind, ShadeKind::Shield);
}

TEST_F(DrawListing, WaterIsDrawnAfterTheLandItLiesUnder) {
    // The water is made first, so creation order alone would put it at the front of the list.
    Prop("Plane", "Water");
    Prop("Cube", "Toon");
    Prop("Sphere", "Unlit");
    list.Build();
    ASSERT_EQ(list.opaque.size(), 3u);
    EXPECT_EQ(list.opaque[0].kind, ShadeKind::Toon) << "the order of the rest is kept";
    EXPECT_EQ(list.opaque[1].kind, ShadeKind::Unlit);
    EXPECT_EQ(list.opaque[2].kind, ShadeKind::Water);
}

TEST_F(DrawListing, PropertyBlocksAndKeywordsReachTheInstance) {
    MeshRenderer* r = Prop("Cube", "Dissolve");
    MaterialPropertyBlock block;
    block.SetFloat("_Level", 0.4f);
    block.SetColor("_EmissionColor", {1, 0, 0, 1});
    r->SetPropertyBlock(block);
    list.Build();
    // This refers into the list's own storage, so it is read before the next Build refills the
    // list.
    const Instance& plain = list.opaque[0].instances[0];
    EXPECT_FLOAT_EQ(plain.params.x, 0.4f);
    EXPECT_EQ(plain.emission, glm::vec4(0)) << "emission shows only with the _EMISSION keyword";
    // The block already holds the red emission, and nothing but the keyword changes between the
    // two builds.
    r->material()->EnableKeyword("_EMISSION");
    list.Build();
    EXPECT_EQ(list.opaque[0].instances[0].emission, glm::vec4(1, 0, 0, 1));
}

TEST_F(DrawListing, ARendererWithoutAMeshIsSkipped) {
    // There is no MeshFilter on the object at all, so Build has to cope with the missing
    // component.
    Make("Bare")->AddComponent<MeshRenderer>();
    list.Build();
    EXPECT_EQ(list.instanceCount(), 0u);
}

TEST_F(DrawListing, OnlyTheSolidPartsOfAnimatedFiguresAreOutlined) {
    GameObject* figure = Make("Figure");
    figure->AddComponent<Animator>();
    const struct {
        const char* shader;
        bool onFigure, outlined;
    } cases[] = {{"Toon", true, true},
                 {"Toon", false, false},
                 {"Dissolve", true, false},
                 {"Shield", true, false},
                 {"Unlit", true, false}};
    for (const auto& c : cases) {
        MeshRenderer* r = Prop("Cube", c.shader);
        // Hanging below the object with the Animator is what makes a prop part of a figure; the
        // second case stays loose in the world.
        if (c.onFigure) r->transform().SetParent(&figure->transform());
    }
    list.Build();
    int outlined = 0;
    for (const auto* batches : {&list.opaque, &list.transparent})
        for (const Batch& b : *batches) {
            // The outline flag belongs to the batch, so the figure's Toon cube and the loose Toon
            // cube must be kept in separate batches although mesh and shade agree. Merging them
            // would outline both or neither.
            const bool want = b.kind == ShadeKind::Toon && b.outlined;
            outlined += want;
            if (b.outlined) EXPECT_EQ(b.kind, ShadeKind::Toon);
        }
    EXPECT_EQ(outlined, 1) << "the figure's toon part, not the prop's of the same mesh and shade";
}

TEST_F(DrawListing, AnAnimatorPosesTheModelsUnderItWithoutMovingTheScene) {
    GameObject* enemy = Make("Enemy");
    auto* animator = enemy->AddComponent<Animator>();
    animator->controller = AssetLibrary<AnimatorController>::Get().Require("Character");
    MeshRenderer* body = Prop("Capsule", "Toon", {0, 1, 0});
    body->transform().SetParent(&enemy->transform());
    animator->SetBool("Die", true);
    // Gives the controller time to reach the death state and play the fall to its end before the
    // pose is read.
    RunFor(2);
    list.Build();
    // Column 1 is where the model's up axis points, normalised to remove scale. Standing gives (0,
    // 1, 0); lying on its back comes close to (0, 0, -1), hence the two limits below.
    glm::vec3 up = glm::normalize(glm::vec3(list.opaque[0].instances[0].model[1]));
    EXPECT_LT(up.y, 0.2f) << "a dead character lies down";
    EXPECT_LT(up.z, -0.9f) << "toppled backwards";
    // The pose goes into the instance matrix alone, so the transform still stands upright.
    EXPECT_EQ(body->transform().up(), Vector3(0, 1, 0)) << "the scene itself is untouched";
}

struct KindCase {
    const char* shader;
    ShadeKind kind;
    bool blended;
};

TEST(ShadeKinds, FollowTheMaterialsShaderName) {
    const KindCase cases[] = {
        {"Standard", ShadeKind::Toon, false},
        {"Toon", ShadeKind::Toon, false},
        {"Dissolve", ShadeKind::Dissolve, false},
        {"Glow", ShadeKind::Glow, true},
        {"Transparent", ShadeKind::Transparent, true},
        {"Shield", ShadeKind::Shield, true},
        {"Water", ShadeKind::Water, false},
        {"Unlit", ShadeKind::Unlit, false},
    };
    // Standard and Toon share a kind. Dissolve and Water count as not blended, which is why the
    // water case finds its batch in the opaque list.
    for (const KindCase& c : cases) {
        EXPECT_EQ(DrawList::KindOf(c.shader), c.kind) << c.shader;
        EXPECT_EQ(DrawList::IsBlended(c.kind), c.blended) << c.shader;
    }
}

TEST_F(DrawListing, OneTreeIsGatheredAsItWouldShowOnceActive) {
    // A template: its root is off, a part below it is switched off (a weapon's beam).
    MeshRenderer* body = Prop("Cube", "Toon");
    MeshRenderer* beam = Prop("Cube", "Shield");
    MeshRenderer* hidden = Prop("Sphere", "Toon");
    Prop("Cube", "Toon");  // elsewhere in the world
    GameObject& root = body->gameObject();
    beam->transform().SetParent(&root.transform(), false);
    hidden->transform().SetParent(&beam->transform(), false);
    // The sphere below the beam stays switched on itself, so leaving it out proves that a
    // switched-off parent hides its children.
    beam->gameObject().SetActive(false);
    root.SetActive(false);
    // The root's own switch is ignored while those below it count, otherwise a template kept
    // inactive would give an empty list.
    list.BuildFrom(root);
    ASSERT_EQ(list.instanceCount(), 1u) << "only the body: not the beam, what hangs under it, or "
                                          "the rest of the world";
    EXPECT_TRUE(list.transparent.empty());
}

}  // namespace
}  // namespace arena::app
