/*
 * Checks that the lists in RenderWorld follow the drawable components through enabling, disabling,
 * activation and destruction. The tests never add to or remove from a list themselves: they change
 * a component or its object and read Live() again. The order of the renderer list matters too, as
 * entries stand in the order in which they were enabled.
 */
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderWorld.h"

#include "support/WorldTestContext.h"

namespace arena::test {
namespace {

using RenderLists = WorldTestContext;

TEST_F(RenderLists, HoldExactlyTheEnabledDrawablesOfActiveObjects) {
    auto* a = Make("A")->AddComponent<MeshRenderer>();
    auto* line = Make("Laser")->AddComponent<LineRenderer>();
    GameObject* fx = Make("Fx");
    fx->AddComponent<ParticleSystem>();
    Make("Sun")->AddComponent<Light>();
    RenderWorld& rw = RenderWorld::Get();
    // Mesh and line renderers share one list through their common Renderer base; particle systems
    // and lights have their own.
    EXPECT_EQ(rw.renderers().Live(), (std::vector<Renderer*>{a, line}));
    EXPECT_EQ(rw.particleSystems().Live().size(), 1u);
    EXPECT_EQ(rw.lights().Live().size(), 1u);

    a->SetEnabled(false);
    fx->SetActive(false);
    EXPECT_EQ(rw.renderers().Live(), (std::vector<Renderer*>{line}));
    EXPECT_TRUE(rw.particleSystems().Live().empty());
    a->SetEnabled(true);
    // Enabling again appends at the end, so A now comes after the line.
    EXPECT_EQ(rw.renderers().Live(), (std::vector<Renderer*>{line, a}));

    world->Destroy(&line->gameObject());
    // A frame passes before the lists are read again. After it the entry must be gone from size()
    // as well, not just from Live().
    Step();
    EXPECT_EQ(rw.renderers().Live(), (std::vector<Renderer*>{a}));
    EXPECT_EQ(rw.renderers().size(), 1u) << "destroyed entries leave the list";
}

TEST_F(RenderLists, ALeavingDrawableLeavesTheOthersInTheirOrder) {
    std::vector<Renderer*> parts;
    for (const char* name : {"A", "B", "C", "D", "E"})
        parts.push_back(Make(name)->AddComponent<MeshRenderer>());
    auto& list = RenderWorld::Get().renderers();
    // The list goes from A B C D E to A B D E, then B D E, then B D. Filling a gap with the last
    // entry would give A B E D and fail.
    for (int i : {2, 0, 4}) {  // the middle one, the oldest, the newest
        parts[std::size_t(i)]->SetEnabled(false);
        parts[std::size_t(i)] = nullptr;
        std::vector<Renderer*> left;
        for (Renderer* r : parts)
            if (r) left.push_back(r);
        EXPECT_EQ(list.Live(), left) << "after entry " << i << " left";
    }
}

TEST_F(RenderLists, TemplatesAreNotDrawn) {
    GameObject* t = world->CreateStaged("Prefab");
    t->AddComponent<MeshRenderer>();
    world->MakeTemplate(*t);
    EXPECT_TRUE(RenderWorld::Get().renderers().Live().empty());
    // The copy is an ordinary active object, so its renderer joins the list while the template's
    // stays out.
    Instantiate(*t);
    EXPECT_EQ(RenderWorld::Get().renderers().Live().size(), 1u);
}

}  // namespace
}  // namespace arena::test
