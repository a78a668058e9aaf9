/*
 * Pins down when component hooks run, by recording them in the shared HookLog and comparing its
 * contents. Spy logs its hooks as "label.Hook", while the small classes here log one hook or
 * create objects in the middle of a frame. Adding a component to an active object runs Awake and
 * OnEnable at once, and Step then advances frames, in which Start comes before the first Update.
 * The remaining tests cover switching off and on, templates, a hook that throws, and the values a
 * world's teardown must reset.
 */
#include "support/WorldTestContext.h"

namespace arena::test {
namespace {

/// On its first frame, spawns a child object carrying a Spy labelled "spawned".
class Spawner : public Spy {
public:
    void Start() override {
        // Logs the spawner's own Start before the new object's Awake and OnEnable, which run
        // inside AddComponent below; the expected order depends on it.
        Spy::Start();
        GameObject* g = World::Current().CreateGameObject("spawned");
        g->AddComponent<Spy>();
    }
};

/// Spawns in Update; the new object's first frame is the next frame.
class UpdateSpawner : public Component {
public:
    // Makes the spawn happen once, so the second frame logs nothing but the late object's hooks.
    bool done = false;
    void Update() override {
        if (done) return;
        done = true;
        HookLog().push_back("spawner.Update");
        World::Current().CreateGameObject("late")->AddComponent<Spy>();
    }
};

/// Each has one hook of its own and leaves the others as Component's.
class OwnAwake : public Component {
public:
    void Awake() override { HookLog().push_back("Awake"); }
};
class OwnOnEnable : public Component {
public:
    void OnEnable() override { HookLog().push_back("OnEnable"); }
};
class OwnStart : public Component {
public:
    void Start() override { HookLog().push_back("Start"); }
};
class OwnOnDisable : public Component {
public:
    void OnDisable() override { HookLog().push_back("OnDisable"); }
};
class OwnOnDestroy : public Component {
public:
    void OnDestroy() override { HookLog().push_back("OnDestroy"); }
};

class Lifecycle : public WorldTestContext {
protected:
    // The log is shared between tests, so each must begin by emptying it.
    void SetUp() override { HookLog().clear(); }
};

TEST_F(Lifecycle, CreationEnableAndFirstFrameOrderForObjectsSpawnedInHooks) {
    GameObject* g = Make("manager");
    g->AddComponent<Spawner>();
    // No frame has run yet: both entries come from AddComponent itself.
    EXPECT_EQ(HookLog(), (std::vector<std::string>{"manager.Awake", "manager.OnEnable"}));
    HookLog().clear();
    Step();
    // An object spawned in a first-frame hook gets its own first frame in the same phase, after.
    EXPECT_EQ(HookLog(), (std::vector<std::string>{"manager.Start", "spawned.Awake", "spawned.OnEnable",
                                                   "spawned.Start", "manager.Update", "spawned.Update"}));
}

TEST_F(Lifecycle, AClassWithOneHookOfItsOwnGetsThatHookAtItsTime) {
    // Hooks a class leaves as Component's are not called at all: each of its own still is.
    GameObject* g = Make("one");
    // The components go on in the reverse of the order their hooks belong to a life. OnEnable is
    // therefore logged before Awake: each runs as its own component is added, and they are
    // different components.
    g->AddComponent<OwnOnDestroy>();
    g->AddComponent<OwnOnDisable>();
    g->AddComponent<OwnStart>();
    g->AddComponent<OwnOnEnable>();
    g->AddComponent<OwnAwake>();
    EXPECT_EQ(HookLog(), (std::vector<std::string>{"OnEnable", "Awake"}));
    Step();
    // Switching off gives OnDisable, so the destruction that follows adds OnDestroy alone and no
    // second OnDisable.
    g->SetActive(false);
    world->DestroyImmediate(g);
    EXPECT_EQ(HookLog(), (std::vector<std::string>{"OnEnable", "Awake", "Start", "OnDisable",
                                                   "OnDestroy"}));
}

TEST_F(Lifecycle, ObjectSpawnedInUpdateStartsNextFrame) {
    Make("S")->AddComponent<UpdateSpawner>();
    Step();
    // Awake and OnEnable run at once, inside the spawner's Update, but Start and Update must wait
    // for the next frame.
    EXPECT_EQ(HookLog(), (std::vector<std::string>{"spawner.Update", "late.Awake", "late.OnEnable"}));
    HookLog().clear();
    Step();
    EXPECT_EQ(HookLog(), (std::vector<std::string>{"late.Start", "late.Update"}));
}

TEST_F(Lifecycle, SetActiveRunsHooksOnTransitionsOnly) {
    GameObject* parent = Make("Panel");
    GameObject* child = Make("spy", &parent->transform());
    child->AddComponent<Spy>();
    // Gets Start out of the way, so that the log below holds only what the switching causes.
    Step();
    HookLog().clear();
    parent->SetActive(false);
    parent->SetActive(false);
    child->SetActive(false);  // already off through its parent: nothing happens
    EXPECT_EQ(HookLog(), (std::vector<std::string>{"spy.OnDisable"}));
    HookLog().clear();
    // An object is active when it and its parents are all switched on. The child was switched off
    // itself meanwhile, so OnEnable has to wait until both are on again.
    parent->SetActive(true);  // child still off itself
    EXPECT_TRUE(HookLog().empty());
    child->SetActive(true);
    EXPECT_EQ(HookLog(), (std::vector<std::string>{"spy.OnEnable"}));
    Step();
    EXPECT_EQ(HookLog().back(), "spy.Update");
}

TEST_F(Lifecycle, InactiveObjectIsAwokenWhenFirstSwitchedOn) {
    GameObject* g = Make("spy");
    g->SetActive(false);
    // Added while the object is off, so even Awake is held back; the first switch-on then gives
    // Awake and OnEnable, and the next frame Start and Update.
    g->AddComponent<Spy>();
    Step();
    EXPECT_TRUE(HookLog().empty());
    g->SetActive(true);
    Step();
    EXPECT_EQ(HookLog(), (std::vector<std::string>{"spy.Awake", "spy.OnEnable", "spy.Start", "spy.Update"}));
}

TEST_F(Lifecycle, DisabledComponentGetsNoFrameHooksAndStartsWhenEnabled) {
    auto* spy = Make("spy")->AddComponent<Spy>();
    spy->SetEnabled(false);
    Step(2);
    // The component was added enabled, so Awake and OnEnable had already run when it was disabled.
    // Two frames pass without Start, which stays owed until the first frame after it is enabled.
    EXPECT_EQ(HookLog(), (std::vector<std::string>{"spy.Awake", "spy.OnEnable", "spy.OnDisable"}));
    HookLog().clear();
    spy->SetEnabled(true);
    Step();
    EXPECT_EQ(HookLog(), (std::vector<std::string>{"spy.OnEnable", "spy.Start", "spy.Update"}));
}

TEST_F(Lifecycle, TemplatesNeverRunHooksButTheirClonesDo) {
    GameObject* t = world->CreateStaged("Tmpl");
    t->AddComponent<Spy>()->label = "t";  // staged: no hooks yet, so the label is in time
    world->MakeTemplate(*t);
    Step();
    EXPECT_TRUE(HookLog().empty());
    EXPECT_FALSE(t->activeInHierarchy());
    // The label is copied with the component, so the clone logs as "t" and not under its object's
    // name.
    GameObject* c = Instantiate(*t, Vector3(1, 2, 3), math::Identity());
    EXPECT_EQ(HookLog(), (std::vector<std::string>{"t.Awake", "t.OnEnable"}));
    EXPECT_EQ(c->transform().position(), Vector3(1, 2, 3));
    // The template is hidden from the search by name, and the clone does not match because its
    // name has "(Clone)" added.
    EXPECT_EQ(GameObject::Find("Tmpl"), nullptr);
}

TEST_F(Lifecycle, HookThatThrowsIsLoggedAndTheFrameGoesOn) {
    struct Broken : Component {
        // Left unset, so following it in Update throws.
        Ref<GameObject> target;
        void Update() override { target->SetActive(false); }
    };
    Make("B")->AddComponent<Broken>();
    Make("spy")->AddComponent<Spy>();
    // Has to exist before the frame runs, or the logged failure would be missed.
    LogCapture log;
    Step();
    EXPECT_TRUE(log.Contains("Update in Broken of /B"));
    EXPECT_EQ(HookLog().back(), "spy.Update");
}

struct Registry {
    static inline ClassWide<Ref<GameObject>> Instance;
    static inline ClassWide<bool> IfShoot{false};
};

TEST_F(Lifecycle, TeardownResetsClassWideValues) {
    Registry::Instance = Ref<GameObject>(Make("Manager"));
    Registry::IfShoot = true;
    // The old world is destroyed before its successor is built. Assigning the new one directly
    // would construct it while the old one was still alive.
    world.reset();
    world = std::make_unique<World>();
    EXPECT_FALSE(Registry::Instance.get());
    // The value goes back to the initial false given in Registry, although nothing here sets it.
    EXPECT_FALSE(Registry::IfShoot.get());
}

}  // namespace
}  // namespace arena::test
