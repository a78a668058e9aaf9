// Destroyed objects and their memory are used again for the next ones made: whatever was done to
// the old one, the new one must look exactly as if it had never been anything else.

#include "support/WorldTestContext.h"

#include <functional>
#include <set>

namespace arena::test {
namespace {

/// A shot's payload: plain numbers side by side, a string and lists between them, a reference.
class Cargo : public Component {
public:
    float damage = 1;
    int pierce = 2;
    Vector3 heading{0, 0, 1};
    std::string label = "cargo";
    bool armed = false;
    std::vector<Ref<GameObject>> hits;
    Ref<GameObject> owner;
    int unlisted = 7;  ///< no reflected field: a clone keeps what its constructor gave it
    float speed = 10;
    template <class V>
    void Reflect(V& v) {
        v.Field("damage", damage);
        v.Field("pierce", pierce);
        v.Field("heading", heading);
        v.Field("label", label);
        v.Field("armed", armed);
        v.Field("hits", hits);
        v.Field("owner", owner);
        v.Field("speed", speed);
    }

    // Static, so the counts survive the components that raise them and can show activity after a
    // shot's destruction. They are shared by all Cargo objects, so a test must zero them first.
    static inline int heard = 0, ticks = 0;
    void Hear() { ++heard; }
    // Never ends by itself; it counts once a frame until something stops it, so a routine left
    // over from a destroyed shot would show in the count.
    Routine Tick() {
        for (;;) {
            ++ticks;
            co_await NextFrame();
        }
    }
};

/// Added at run time only; a reused object must not bring it back.
class Extra : public Component {};

/// The object at the scene's root that others listen to.
class Hub : public Component {
public:
    // Lives on a separate object, so it outlasts the shots that register with it.
    Event<> ping;
};

/// A line per object and component: everything a clone is made of, references by name.
std::string Describe(const GameObject& g) {
    // The position is left out because the two shots compared are placed differently; the test
    // checks it separately.
    std::string out = g.name + " tag=" + g.tag + " layer=" + std::to_string(g.layer) +
                      " active=" + std::to_string(g.activeSelf()) + "\n";
    // Goes by index so that the order of the components counts too, along with a missing or
    // additional one.
    for (std::size_t i = 0; i < g.componentCount(); ++i) {
        const Component& c = *g.GetComponentAt(i);
        out += "  " + c.type().name + " enabled=" + std::to_string(c.enabled());
        // Other types contribute just their name and enabled flag. Cargo adds its values, with the
        // owner given by name, because the addresses of two equal clones may differ.
        if (auto* cargo = dynamic_cast<const Cargo*>(&c)) {
            out += " " + std::to_string(cargo->damage) + " " + std::to_string(cargo->pierce) + " " +
                   std::to_string(cargo->heading.x) + " " + cargo->label + " " +
                   std::to_string(cargo->armed) + " hits=" + std::to_string(cargo->hits.size()) +
                   " owner=" + (cargo->owner ? cargo->owner->name : "-") + " " +
                   std::to_string(cargo->unlisted) + " " + std::to_string(cargo->speed);
        }
        out += "\n";
    }
    // Children follow in sibling order, so an added, lost or moved child changes the text.
    for (int i = 0; i < g.transform().childCount(); ++i)
        out += Describe(g.transform().GetChild(i)->gameObject());
    return out;
}

// Gathers the addresses of the objects and components in a hierarchy. They serve for comparison
// only, since the first set is kept after its objects have been destroyed.
void Collect(GameObject& g, std::set<const void*>& out) {
    out.insert(&g);
    for (std::size_t i = 0; i < g.componentCount(); ++i) out.insert(g.GetComponentAt(i));
    for (int i = 0; i < g.transform().childCount(); ++i)
        Collect(g.transform().GetChild(i)->gameObject(), out);
}

struct Wear {
    // Used unchanged as the test's name, so it must be made of letters, digits and underscores.
    const char* what;
    // Changes the live shot in one particular way just before it is destroyed.
    std::function<void(GameObject& shot, Hub& hub)> apply;
};

class ObjectReuse : public WorldTestContext, public ::testing::WithParamInterface<Wear> {
protected:
    // Builds Shot > Tip > Trail with a Cargo on the first two. Some values differ from the
    // defaults, so a clone that was merely constructed afresh would not match.
    GameObject* MakeTemplate() {
        // Staged objects run no hooks, so the hierarchy can be completed before MakeTemplate turns
        // it into a template.
        GameObject* root = world->CreateStaged("Shot");
        root->tag = "Bullet";
        root->layer = 9;
        auto* cargo = root->AddComponent<Cargo>();
        cargo->damage = 3;
        cargo->label = "from the template";
        GameObject* tip = world->CreateStaged("Tip", &root->transform());
        // Points upwards to the root, so each clone's Tip must refer to its own shot and not to
        // the template or an earlier shot.
        tip->AddComponent<Cargo>()->owner = root;
        world->CreateStaged("Trail", &tip->transform());
        world->MakeTemplate(*root);
        return root;
    }
};

TEST_P(ObjectReuse, AReusedObjectComesBackAsTheTemplateMadeIt) {
    Hub* hub = Make("Hub")->AddComponent<Hub>();
    GameObject* tpl = MakeTemplate();
    GameObject* first = world->Instantiate(*tpl, Vector3(1, 2, 3), math::Identity());
    // Taken before the wear is applied: this is what the second shot must match.
    const std::string fresh = Describe(*first);
    std::set<const void*> before;
    Collect(*first, before);

    GetParam().apply(*first, *hub);
    world->Destroy(first);
    // Destroy only takes effect at the end of the frame, so without this step there would be
    // nothing to reuse.
    Step();
    // Zeroed after the step, because the old shot's routine may rightly have counted while it was
    // alive.
    Cargo::heard = Cargo::ticks = 0;

    // Another position than the first shot's, so a leftover one would be noticed.
    GameObject* again = world->Instantiate(*tpl, Vector3(4, 5, 6), math::Identity());
    std::set<const void*> after;
    Collect(*again, after);
    // Confirms that at least one address is shared. Without reuse the remaining checks would pass
    // and prove nothing.
    ASSERT_TRUE(std::any_of(after.begin(), after.end(), [&](auto* p) { return before.count(p); }))
        << "the new shot was expected to reuse the old one's memory";
    EXPECT_EQ(Describe(*again), fresh);
    EXPECT_EQ(again->transform().position(), Vector3(4, 5, 6));
    EXPECT_EQ(again->transform().parent(), nullptr);
    // The listener was never removed, and the new Cargo may sit at the very address of the old
    // one, so the event cannot recognise its receiver by address alone.
    hub->ping.Invoke();
    Step(2);
    EXPECT_EQ(Cargo::heard, 0) << "a listener of the destroyed shot was called";
    EXPECT_EQ(Cargo::ticks, 0) << "a routine of the destroyed shot ran";
    EXPECT_EQ(world->FindComponents<Extra>(true).size(), 0u);
    // The new shot's root and its Tip have one each. The template's own two are not counted, even
    // with inactive objects included.
    EXPECT_EQ(world->FindComponents<Cargo>(true).size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Wears, ObjectReuse,
    ::testing::Values(Wear{"Fields",
                           [](GameObject& s, Hub&) {
                               auto* c = s.GetComponent<Cargo>();
                               c->damage = 99, c->pierce = -1, c->heading = Vector3(1, 0, 0),
                               c->armed = true;
                               // The value of "unlisted" is the telling one: copying the reflected
                               // fields cannot repair it, so the 42 must go by constructing the
                               // component anew.
                               c->label = "worn", c->unlisted = 42, c->speed = 0;
                               // A reference to the shot itself, to check that the list comes back
                               // empty.
                               c->hits.push_back(&s);
                           }},
                      Wear{"NameTagLayerAndSwitchedOff",
                           [](GameObject& s, Hub&) {
                               s.name = "Renamed", s.tag = "Player", s.layer = 3;
                               // Switches off a child and not the shot, so the active flag has to
                               // be restored further down the hierarchy too.
                               s.transform().GetChild(0)->gameObject().SetActive(false);
                           }},
                      Wear{"ComponentsAddedAndRemoved",
                           [](GameObject& s, Hub&) {
                               s.AddComponent<Extra>();
                               s.transform().GetChild(0)->gameObject().AddComponent<Extra>();
                               // Removes the root's Cargo at once, so the next shot must get back
                               // a component its predecessor no longer had at the end.
                               World::Current().DestroyImmediate(s.GetComponent<Cargo>());
                           }},
                      Wear{"ChildrenAddedAndMoved",
                           [](GameObject& s, Hub&) {
                               // The new child goes behind Tip, so GetChild(0) below is still Tip.
                               GameObject* extra =
                                   World::Current().CreateGameObject("Spark", &s.transform());
                               World::Current().CreateGameObject("Ember", &extra->transform());
                               s.transform().GetChild(0)->SetParent(
                                   nullptr);  // leaves; destroyed separately
                               // The detached Tip is now the last root of the scene. It needs a
                               // Destroy of its own, because destroying the shot no longer reaches
                               // it.
                               World::Current().Destroy(
                                   &World::Current().activeScene().roots.back()->gameObject());
                           }},
                      Wear{"ListenersAndRoutines",
                           [](GameObject& s, Hub& hub) {
                               auto* c = s.GetComponent<Cargo>();
                               // Deliberately never removed, so that it is still registered when
                               // the shot is destroyed.
                               hub.ping.AddListener(c, &Cargo::Hear);
                               c->StartRoutine(c->Tick());
                           }}),
    [](const auto& info) { return std::string(info.param.what); });

/// Many shots at once: the reused ones are told apart from each other and from new ones.
TEST_F(WorldTestContext, ShotsReusedByTheHundredKeepTheirOwnReferences) {
    GameObject* tpl = world->CreateStaged("Shot");
    GameObject* tip = world->CreateStaged("Tip", &tpl->transform());
    // Points down to the child, the opposite of the other template, so each clone must be given
    // its own Tip.
    tpl->AddComponent<Cargo>()->owner = tip;
    world->MakeTemplate(*tpl);
    // The first round fills the world with new shots; the later ones can reuse what the round
    // before released.
    for (int round = 0; round < 3; ++round) {
        std::vector<GameObject*> shots;
        for (int i = 0; i < 300; ++i)
            shots.push_back(world->Instantiate(*tpl, Vector3(float(i)), math::Identity()));
        for (GameObject* s : shots) {
            auto* c = s->GetComponent<Cargo>();
            ASSERT_NE(c, nullptr);
            // A reference left from an earlier life, or mixed up with another shot of the same
            // batch, would point to a different Tip.
            ASSERT_EQ(c->owner.Get(), &s->transform().GetChild(0)->gameObject());
        }
        for (GameObject* s : shots) world->Destroy(s);
        // Carries out the 300 destructions, so their memory is available to the next round.
        Step();
        // Zero, although the template still has its Cargo: templates are not found, and no
        // destroyed shot may be either.
        EXPECT_EQ(world->FindComponents<Cargo>(true).size(), 0u);
    }
}

}  // namespace
}  // namespace arena::test
