// Copies are made from a plan the world keeps for each template: whatever is done to a template
// between two copies, and whatever a copy is copied from, a copy must be its source's exact
// likeness, with its references turned into the copy.

#include "support/WorldTestContext.h"

#include <functional>

namespace arena::test {
namespace {

/// References of every kind, into its own tree and out of it, among plain values.
class Linker : public Component {
public:
    int power = 1;
    std::string note = "linker";
    Ref<GameObject> object;
    Ref<Transform> place;
    Ref<Linker> peer;
    float weight = 2;
    std::vector<Ref<GameObject>> many;
    Event<> fired;
    int pokes = 0;  ///< not listed: a copy starts from the constructor's value
    template <class V>
    void Reflect(V& v) {
        v.Field("power", power);
        v.Field("note", note);
        v.Field("object", object);
        v.Field("place", place);
        v.Field("peer", peer);
        v.Field("weight", weight);
        v.Field("many", many);
        v.Field("fired", fired);
        v.Op("Poke", &Linker::Poke);
    }
    void Poke() { ++pokes; }
};

/// Added by some edits.
class Marker : public Component {
public:
    int mark = 0;
    template <class V>
    void Reflect(V& v) {
        v.Field("mark", mark);
    }
};

/// Where `o` lies seen from `root`: "~" and child indices ("~/0/1", ":2" for a component by
/// its place), or "outside Name" when it is not in the tree; "null" for nothing.
std::string Where(const Object* o, const GameObject& root) {
    if (!o) return "null";
    auto* c = dynamic_cast<const Component*>(o);
    const GameObject& g = c ? c->gameObject() : static_cast<const GameObject&>(*o);
    std::string path;
    const Transform* t = &g.transform();
    for (; t && t != &root.transform(); t = t->parent())
        path = "/" + std::to_string(t->GetSiblingIndex()) + path;
    if (!t) return "outside " + g.name;
    if (c)
        for (std::size_t i = 0; i < g.componentCount(); ++i)
            if (g.GetComponentAt(i) == c) path += ":" + std::to_string(i);
    return "~" + path;
}

std::string Value(const FieldInfo& f, const void* at, const GameObject& root) {
    if (f.ops->target) return Where(f.ops->target(at), root);
    if (f.ops->count && f.ops->elementOps && f.ops->elementOps->target) {
        std::string out = "[";
        auto* list = const_cast<void*>(at);
        for (std::size_t i = 0; i < f.ops->count(at); ++i)
            out += Where(f.ops->elementOps->target(f.ops->element(list, i)), root) + " ";
        return out + "]";
    }
    if (std::string_view(f.ops->typeName) == "event") return "(event)";  // checked by calling
    return f.ops->write(at).dump();
}

/// Everything a copy is made of, one line per object and component, every reflected field
/// with references told relative to `root`; the root's name left out.
std::string Describe(const GameObject& g, const GameObject& root) {
    const Transform& t = g.transform();
    std::string out = (&g == &root ? "" : g.name) + " tag=" + g.tag +
                      " layer=" + std::to_string(g.layer) +
                      " active=" + std::to_string(g.activeSelf()) + "\n";
    for (std::size_t i = 0; i < g.componentCount(); ++i) {
        const Component& c = *g.GetComponentAt(i);
        out += "  " + c.type().name + " enabled=" + std::to_string(c.enabled());
        for (const FieldInfo& f : c.type().fields)
            out += " " + f.name + "=" +
                   Value(f, c.type().FieldAddress(const_cast<Component*>(&c), f), root);
        if (auto* l = dynamic_cast<const Linker*>(&c)) out += " pokes=" + std::to_string(l->pokes);
        out += "\n";
    }
    for (int i = 0; i < t.childCount(); ++i) out += Describe(t.GetChild(i)->gameObject(), root);
    return out;
}
std::string Describe(const GameObject& root) {
    return Describe(root, root);
}

class PlannedCopies : public WorldTestContext {
protected:
    GameObject* outside = nullptr;

    /// Root (Linker) > Arm (Linker) > Hand, and Root > Tail (Linker); references across it.
    GameObject* MakeTemplate() {
        outside = Make("Outside");
        GameObject* root = world->CreateStaged("Shot");
        GameObject* arm = world->CreateStaged("Arm", &root->transform());
        GameObject* hand = world->CreateStaged("Hand", &arm->transform());
        GameObject* tail = world->CreateStaged("Tail", &root->transform());
        tail->layer = 4;
        arm->transform().localPosition = Vector3(0, 1, 0);
        auto* r = root->AddComponent<Linker>();
        auto* a = arm->AddComponent<Linker>();
        auto* t = tail->AddComponent<Linker>();
        r->object = hand, r->place = &tail->transform(), r->peer = a, r->power = 5;
        r->many = {root, outside, hand, nullptr};
        a->object = outside, a->peer = t, a->note = "arm";
        t->peer = r, t->object = root, t->weight = 0.5f;
        r->fired.AddPersistentListener(*a, *a->type().FindOp("Poke"));
        world->MakeTemplate(*root);
        return root;
    }
    GameObject* Clone(const GameObject& source) {
        return world->Instantiate(source, Vector3(0), math::Identity());
    }
};

/// A copy is its source's likeness, references inside turned into the copy's own, references
/// out of it kept, listeners of its events bound to the copy's components.
void ExpectLikeness(const GameObject& copy, const GameObject& source) {
    EXPECT_EQ(Describe(copy), Describe(source));
    EXPECT_EQ(copy.name, source.name + "(Clone)");
    std::vector<const Object*> mine, theirs;
    std::function<void(const GameObject&, std::vector<const Object*>&)> collect =
        [&](const GameObject& g, std::vector<const Object*>& out) {
            out.push_back(&g);
            for (std::size_t i = 0; i < g.componentCount(); ++i) out.push_back(g.GetComponentAt(i));
            for (int i = 0; i < g.transform().childCount(); ++i)
                collect(g.transform().GetChild(i)->gameObject(), out);
        };
    collect(copy, mine);
    collect(source, theirs);
    for (const Object* o : mine)
        EXPECT_EQ(std::count(theirs.begin(), theirs.end(), o), 0) << "the copy shares an object";
}

TEST_F(PlannedCopies, CopiesAreLikenessesWithReferencesTurnedIntoTheCopy) {
    GameObject* tpl = MakeTemplate();
    for (int i = 0; i < 3; ++i) {  // the first copy makes the plan, the others use it
        GameObject* copy = Clone(*tpl);
        ExpectLikeness(*copy, *tpl);
        auto* r = copy->GetComponent<Linker>();
        GameObject& arm = copy->transform().GetChild(0)->gameObject();
        EXPECT_EQ(r->peer.Get(), arm.GetComponent<Linker>());
        EXPECT_EQ(r->many[1].Get(), outside);
        r->fired.Invoke();
        EXPECT_EQ(arm.GetComponent<Linker>()->pokes, 1);
        EXPECT_EQ(tpl->transform().GetChild(0)->gameObject().GetComponent<Linker>()->pokes, 0);
        world->Destroy(copy);
        Step();
    }
}

struct Edit {
    const char* what;
    std::function<void(World& w, GameObject& tpl)> apply;
};

class PlannedCopyEdits : public PlannedCopies, public ::testing::WithParamInterface<Edit> {};

/// A template edited after it was first copied: the next copies follow the edit, whether it
/// changed the tree's shape (which the plan records) or only values (which every copy reads).
TEST_P(PlannedCopyEdits, ACopyFollowsTheTemplateEditedAfterAFirstCopy) {
    GameObject* tpl = MakeTemplate();
    const std::string before = Describe(*tpl);
    ExpectLikeness(*Clone(*tpl), *tpl);
    GetParam().apply(*world, *tpl);
    ASSERT_NE(Describe(*tpl), before) << "the edit changed nothing";
    for (int i = 0; i < 2; ++i) ExpectLikeness(*Clone(*tpl), *tpl);
    Step();
}

GameObject& Child(GameObject& g, int i) {
    return g.transform().GetChild(i)->gameObject();
}

INSTANTIATE_TEST_SUITE_P(
    Edits, PlannedCopyEdits,
    ::testing::Values(
        Edit{"ComponentAdded", [](World&, GameObject& t) { Child(t, 1).AddComponent<Marker>(); }},
        Edit{"ComponentRemoved",
             [](World& w, GameObject& t) {
                 w.DestroyImmediate(Child(t, 0).GetComponent<Linker>());
             }},
        Edit{"ChildAdded",
             [](World& w, GameObject& t) {
                 GameObject* g = w.CreateStaged("Fin", &Child(t, 0).transform());
                 g->AddComponent<Marker>()->mark = 3;
                 t.GetComponent<Linker>()->object = g;
             }},
        Edit{"ChildRemoved",
             [](World& w, GameObject& t) {
                 t.GetComponent<Linker>()->object = nullptr;
                 w.DestroyImmediate(&Child(Child(t, 0), 0));
             }},
        Edit{"ChildMoved",
             [](World&, GameObject& t) {
                 Child(t, 1).transform().SetParent(&Child(t, 0).transform());
             }},
        Edit{"ChildrenReordered",
             [](World&, GameObject& t) { Child(t, 1).transform().SetAsFirstSibling(); }},
        Edit{"CopyPutUnderIt",
             [](World& w, GameObject& t) {
                 GameObject* part = w.CreateStaged("Part");
                 part->AddComponent<Marker>()->mark = 8;
                 w.MakeTemplate(*part);
                 w.Instantiate(*part, &Child(t, 1).transform());
             }},
        Edit{"ValuesNamesAndSwitches",
             [](World&, GameObject& t) {
                 auto* l = t.GetComponent<Linker>();
                 l->power = 9, l->note = "edited", l->many.pop_back();
                 l->SetEnabled(false);
                 Child(t, 0).name = "Limb", Child(t, 0).tag = "Player";
                 Child(t, 1).SetActive(false);
                 Child(t, 1).transform().localScale = Vector3(2);
             }}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(PlannedCopies, ACopyOfACopyIsItsLikenessAndLeavesTheTemplatesPlanAlone) {
    GameObject* tpl = MakeTemplate();
    GameObject* first = Clone(*tpl);
    // Worn after it was made: a value, a component and a child the template does not have.
    first->GetComponent<Linker>()->power = 11;
    GameObject* extra = world->CreateGameObject("Extra", &Child(*first, 1).transform());
    extra->AddComponent<Marker>()->mark = 2;
    first->GetComponent<Linker>()->object = extra;
    first->name = "Worn";
    Step();
    GameObject* second = Clone(*first);
    ExpectLikeness(*second, *first);
    EXPECT_EQ(second->GetComponent<Linker>()->object.Get(), &Child(Child(*second, 1), 0));
    ExpectLikeness(*Clone(*second), *second);
    ExpectLikeness(*Clone(*tpl), *tpl);

    // A copy made a template in turn, then copied.
    GameObject* staged = world->CloneStaged(*first, false);
    world->MakeTemplate(*staged);
    ExpectLikeness(*Clone(*staged), *staged);
}

TEST_F(PlannedCopies, TemplatesInTheSameSlotsGetTheirOwnPlans) {
    // A destroyed template's table slots go to the next objects made: a plan kept for the old
    // one must not serve the new one.
    for (int round = 0; round < 3; ++round) {
        GameObject* tpl = world->CreateStaged("Round" + std::to_string(round));
        for (int i = 0; i <= round; ++i)
            world->CreateStaged("Part", &tpl->transform())->AddComponent<Marker>()->mark = i;
        world->MakeTemplate(*tpl);
        ExpectLikeness(*Clone(*tpl), *tpl);
        ExpectLikeness(*Clone(*tpl), *tpl);
        world->DestroyImmediate(tpl);
        Step();
    }
}

TEST_F(PlannedCopies, HooksOfACopyRunInTreeOrderOnceItIsPlaced) {
    GameObject* tpl = world->CreateStaged("Root");
    tpl->AddComponent<Spy>()->label = "root";
    GameObject* a = world->CreateStaged("A", &tpl->transform());
    a->AddComponent<Spy>()->label = "a1";
    a->AddComponent<Spy>()->label = "a2";
    world->CreateStaged("B", &a->transform())->AddComponent<Spy>()->label = "b";
    world->CreateStaged("C", &tpl->transform())->AddComponent<Spy>()->label = "c";
    world->MakeTemplate(*tpl);
    GameObject* holder = Make("Holder");
    for (int i = 0; i < 2; ++i) {
        HookLog().clear();
        GameObject* g =
            world->Instantiate(*tpl, Vector3(1, 2, 3), math::Identity(), &holder->transform());
        EXPECT_EQ(g->transform().parent(), &holder->transform());
        EXPECT_EQ(g->transform().position(), Vector3(1, 2, 3));
        Step();
        EXPECT_EQ(HookLog(),
                  (std::vector<std::string>{
                      "root.Awake",  "root.OnEnable", "a1.Awake",   "a1.OnEnable", "a2.Awake",
                      "a2.OnEnable", "b.Awake",       "b.OnEnable", "c.Awake",     "c.OnEnable",
                      "root.Start",  "a1.Start",      "a2.Start",   "b.Start",     "c.Start",
                      "root.Update", "a1.Update",     "a2.Update",  "b.Update",    "c.Update"}));
        world->DestroyImmediate(g);
    }
}

TEST_F(PlannedCopies, ASpareTakenByANewObjectForgetsWhatItWas) {
    GameObject* tpl = MakeTemplate();
    GameObject* holder = Make("Holder");
    GameObject* shot =
        world->Instantiate(*tpl, Vector3(4), math::Euler(Vector3(0, 90, 0)), &holder->transform());
    shot->tag = "Player", shot->layer = 7, shot->transform().localScale = Vector3(3);
    shot->SetActive(false);
    const void* memory = shot;
    world->Destroy(shot);
    Step();
    // The newest spares are taken first: the shot's objects come back as plain new ones.
    bool reused = false;
    for (int i = 0; i < 4; ++i) {
        GameObject* g = Make("New");
        EXPECT_EQ(g->name, "New");
        reused |= g == memory;
        EXPECT_EQ(g->tag, "Untagged");
        EXPECT_EQ(g->layer, 0);
        EXPECT_TRUE(g->activeInHierarchy());
        EXPECT_EQ(g->componentCount(), 1u);
        EXPECT_EQ(g->transform().childCount(), 0);
        EXPECT_EQ(g->transform().parent(), nullptr);
        EXPECT_EQ(g->transform().localPosition, Vector3(0));
        EXPECT_EQ(g->transform().localRotation, math::Identity());
        EXPECT_EQ(g->transform().localScale, Vector3(1));
    }
    EXPECT_TRUE(reused) << "a spare was expected to be taken";
}

}  // namespace
}  // namespace arena::test
