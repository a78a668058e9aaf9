/*
 * Covers the ground rules of worlds, objects and transforms that game code builds on. Objects are
 * made in the fixture's world, then cloned, destroyed, searched for or moved, and Ref handles show
 * whether a target is still alive. Destroy takes effect as frames pass, so those tests step the
 * world before looking, whereas DestroyImmediate can be checked at once. The last tests need no
 * world and fix the conventions of the maths helpers: angles in degrees, forward along +Z and yaw
 * turning it towards +X.
 */
#include "support/WorldTestContext.h"

namespace arena::test {
namespace {

/// Holds a reference to a child of its own template, and one to an outside object.
class Holder : public Component {
public:
    Ref<GameObject> inner;
    Ref<GameObject> outer;
    // Refers to a component, not an object, so a clone must find the matching component in its
    // copy of the child.
    Ref<Spy> spy;
    int counter = 0;
    template <class V>
    void Reflect(V& v) {
        // Cloning copies what is listed here, so a reference left out would not be carried over.
        v.Field("inner", inner);
        v.Field("outer", outer);
        v.Field("spy", spy);
        v.Field("counter", counter);
    }
};

using ObjectModel = WorldTestContext;

TEST_F(ObjectModel, CloneIsNamedAndRemapsReferencesIntoTheCopy) {
    GameObject* outside = Make("Outside");
    GameObject* tmpl = Make("Bullet");
    GameObject* muzzle = Make("Muzzle", &tmpl->transform());
    auto* spy = muzzle->AddComponent<Spy>();
    auto* h = tmpl->AddComponent<Holder>();
    h->inner = muzzle;
    h->outer = outside;
    h->spy = spy;
    h->counter = 7;  // a value changed at run time is copied too

    GameObject* copy = Instantiate(*tmpl);
    auto* ch = copy->GetComponent<Holder>();
    ASSERT_NE(ch, nullptr);
    // Only the root gets the suffix; the child below keeps its plain name.
    EXPECT_EQ(copy->name, "Bullet(Clone)");
    EXPECT_EQ(copy->transform().GetChild(0)->gameObject().name, "Muzzle");
    EXPECT_EQ(ch->inner.Get(), &copy->transform().GetChild(0)->gameObject());
    // Guards against a copy that still points into the original hierarchy.
    EXPECT_NE(ch->inner.Get(), muzzle);
    EXPECT_EQ(ch->spy.Get(), copy->transform().GetChild(0)->gameObject().GetComponent<Spy>());
    // The target lies outside the cloned hierarchy and has no copy, so the reference must stay as
    // it was.
    EXPECT_EQ(ch->outer.Get(), outside);
    EXPECT_EQ(ch->counter, 7);
}

TEST_F(ObjectModel, RefReadsNullAfterDestroyAtFrameEnd) {
    GameObject* g = Make("Enemy");
    GameObject* child = Make("Gun", &g->transform());
    Ref<GameObject> ref = g;
    Ref<Spy> childSpy = child->AddComponent<Spy>();
    world->Destroy(g);
    EXPECT_TRUE(ref) << "destruction waits for the end of the frame";
    Step();
    EXPECT_FALSE(ref);
    // Destroying the parent takes the child and its components along, so a reference to one of
    // those must read null too.
    EXPECT_FALSE(childSpy);
    // Going through a dead reference throws an error that can be caught, instead of touching freed
    // memory.
    EXPECT_THROW(ref->SetActive(false), MissingReferenceError);
}

TEST_F(ObjectModel, DelayedDestroyCountsGameTime) {
    Ref<GameObject> ref = Make("Corpse");
    world->Destroy(ref.Get(), 2.5f);
    RunFor(2.4);
    EXPECT_TRUE(ref);
    // Game time stands at 2.4 of the 2.5 seconds, and at scale 0 the next 5 seconds add nothing.
    // After the scale returns to 1, another 0.2 makes 2.6 and the object goes.
    Time::SetTimeScale(0);
    RunFor(5);
    EXPECT_TRUE(ref) << "a paused game removes nothing";
    Time::SetTimeScale(1);
    RunFor(0.2);
    EXPECT_FALSE(ref);
}

TEST_F(ObjectModel, RefReadsNullAfterSceneUnloadButNotForPersistentObjects) {
    Ref<GameObject> level = Make("Level");
    Ref<GameObject> keeper = Make("Keeper");
    // Has to come before the scene is replaced, or the keeper would go with it.
    world->DontDestroyOnLoad(*keeper);
    world->ReplaceActiveScene("Next");
    EXPECT_FALSE(level);
    EXPECT_TRUE(keeper);
}

TEST_F(ObjectModel, DestroyImmediateRunsHooksAtOnce) {
    HookLog().clear();
    GameObject* g = Make("spy");
    g->AddComponent<Spy>();
    // Lets the component have its first frame, so the log cleared next does not mix creation with
    // destruction.
    Step();
    HookLog().clear();
    Ref<GameObject> ref = g;
    world->DestroyImmediate(g);
    EXPECT_FALSE(ref);
    EXPECT_EQ(HookLog(), (std::vector<std::string>{"spy.OnDisable", "spy.OnDestroy"}));
}

TEST_F(ObjectModel, GetComponentFindsSubclassesInComponentOrderAndInterfaces) {
    struct IReset {
        virtual ~IReset() = default;
        virtual void ResetComponent() = 0;
    };
    struct Base : Component {};
    struct Derived : Base, IReset {
        void ResetComponent() override {}
    };
    GameObject* g = Make("G");
    // Comes first but is no Base, so the searches must pass over it.
    g->AddComponent<Spy>();
    auto* d = g->AddComponent<Derived>();
    auto* b = g->AddComponent<Base>();
    EXPECT_EQ(g->GetComponent<Base>(), d);
    EXPECT_EQ(g->GetComponents<Base>(), (std::vector<Base*>{d, b}));
    // IReset is not a Component, so this search must work by the object's actual class; only
    // Derived implements it.
    EXPECT_EQ(g->GetComponents<IReset>().size(), 1u);
    GameObject* child = Make("C", &g->transform());
    EXPECT_EQ(child->GetComponentInParent<Derived>(), d);
    child->AddComponent<Base>();
    // Three: d and b on the parent and one on the child. Switching the child off leaves two,
    // unless inactive objects are asked for.
    EXPECT_EQ(g->GetComponentsInChildren<Base>().size(), 3u);
    child->SetActive(false);
    EXPECT_EQ(g->GetComponentsInChildren<Base>().size(), 2u);
    EXPECT_EQ(g->GetComponentsInChildren<Base>(true).size(), 3u);
}

TEST_F(ObjectModel, FindByNameSeesActiveObjectsOnlyAndPathsSeeAll) {
    GameObject* canvas = Make("Canvas");
    GameObject* stick = Make("AtkBn_Right(Clone)", &canvas->transform());
    // The object is a child, yet its bare name is enough, and the brackets in it have no special
    // meaning.
    EXPECT_EQ(GameObject::Find("AtkBn_Right(Clone)"), stick);
    stick->SetActive(false);
    EXPECT_EQ(GameObject::Find("AtkBn_Right(Clone)"), nullptr);
    EXPECT_EQ(GameObject::Find("/Canvas/AtkBn_Right(Clone)"), stick);
    stick->tag = "Enemy";
    stick->SetActive(true);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Enemy").size(), 1u);
}

TEST_F(ObjectModel, ChildOrderAndSiblingMoves) {
    GameObject* panel = Make("Panel");
    std::vector<GameObject*> icons;
    for (const char* n : {"A", "B", "C"}) icons.push_back(Make(n, &panel->transform()));
    // A moves behind its siblings, so the order becomes B, C, A and the others close up.
    icons[0]->transform().SetAsLastSibling();
    ASSERT_EQ(panel->transform().childCount(), 3);
    EXPECT_EQ(panel->transform().GetChild(0)->gameObject().name, "B");
    EXPECT_EQ(panel->transform().GetChild(2)->gameObject().name, "A");
    // With three children the last index is 2; one past it gives null and not a failure.
    EXPECT_EQ(panel->transform().GetChild(3), nullptr);
    EXPECT_EQ(icons[0]->transform().GetSiblingIndex(), 2);
}

TEST_F(ObjectModel, WorldTransformsFollowParents) {
    GameObject* holder = Make("WeaponAttach");
    holder->transform().localPosition = {1, 0, 0};
    holder->transform().localRotation = math::Euler(0, 90, 0);
    GameObject* gun = Make("Gun", &holder->transform());
    gun->transform().localPosition = {0, 0, 2};
    Vector3 p = gun->transform().position();
    // The parent turns the local (0, 0, 2) into (2, 0, 0) and its own position adds 1, which gives
    // 3.
    EXPECT_NEAR(p.x, 3, 1e-5);  // +Z of a parent turned 90° is world +X
    EXPECT_NEAR(p.z, 0, 1e-5);
    // Takes a world position, so the gun's local position must make up for the parent's offset and
    // turn.
    gun->transform().SetPosition({0, 0, 0});
    EXPECT_NEAR(glm::length(gun->transform().position()), 0, 1e-5);
    // Passing true keeps the world pose: the gun stays at the origin and takes over the 90° yaw it
    // had from its parent.
    gun->transform().SetParent(nullptr, true);
    EXPECT_NEAR(glm::length(gun->transform().position()), 0, 1e-5);
    EXPECT_NEAR(gun->transform().eulerAngles().y, 90, 1e-3);
}

struct MathCase {
    Vector3 euler;
};
class EulerRoundTrip : public ::testing::TestWithParam<MathCase> {};
TEST_P(EulerRoundTrip, EulerAnglesGiveTheSameRotationBack) {
    Quaternion q = math::Euler(GetParam().euler);
    // The rotations are compared, not the angles, because different angles can mean the same
    // rotation: a yaw of 200 equals one of -160.
    Quaternion back = math::Euler(math::EulerAngles(q));
    EXPECT_LT(math::Angle(q, back), 0.01f);
}
INSTANTIATE_TEST_SUITE_P(Angles, EulerRoundTrip,
                         ::testing::Values(MathCase{{0, 0, 0}}, MathCase{{0, 90, 0}}, MathCase{{30, 45, 10}},
                                           MathCase{{-20, 200, 5}}, MathCase{{89.9f, 10, 0}}));

TEST(MathConventions, YawTurnsForwardTowardsRightAndLookRotationAgrees) {
    Vector3 f = math::Euler(0, 90, 0) * math::kForward;
    EXPECT_NEAR(f.x, 1, 1e-6);
    Quaternion q = math::LookRotation({1, 0, 0});
    EXPECT_LT(math::Angle(q, math::Euler(0, 90, 0)), 0.01f);
    // A zero vector has no direction to look in, so the result must be no rotation instead of
    // invalid numbers.
    EXPECT_LT(math::Angle(math::LookRotation({0, 0, 0}), math::Identity()), 0.01f);
    Quaternion half = math::Slerp(math::Identity(), math::Euler(0, 90, 0), 0.5f);
    EXPECT_NEAR(math::EulerAngles(half).y, 45, 1e-3);
    // The factor is clamped to 1, so 2.0 stops at the end value 10 and does not run on to 20.
    EXPECT_FLOAT_EQ(math::Lerp(0.0f, 10.0f, 2.0f), 10.0f);
}

}  // namespace
}  // namespace arena::test
