// Worlds one after another and side by side: which world the facades and Refs act on, and what
// a new world at the address of an old one finds.

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "support/WorldTestContext.h"

#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include <memory>
#include <new>

namespace arena::test {
namespace {

/// Notes which world was current when its object was destroyed.
class TeardownProbe : public Component {
public:
    // Static, so it can be read after the component and its world are gone. By then the pointer is
    // good for comparing, not for dereferencing.
    static inline World* seenAtDestroy = nullptr;
    void OnDestroy() override { seenAtDestroy = World::TryCurrent(); }
};

TEST(WorldChain, AWorldMadeBeforeTheOldOneIsGoneStaysCurrentWhenTheOldOneGoes) {
    auto first = std::make_unique<World>();
    first->CreateGameObject("old")->AddComponent<TeardownProbe>();
    auto second = std::make_unique<World>();  // as `world = std::make_unique<World>()` does
    Ref<GameObject> kept(second->CreateGameObject("new"));
    World* const secondWorld = second.get();

    // The older world goes first, out of the usual nesting order. Its destruction must leave the
    // current world and the current object table pointing at the second.
    first.reset();
    EXPECT_EQ(World::TryCurrent(), secondWorld);
    EXPECT_EQ(ObjectTable::Current(), &secondWorld->objects());
    EXPECT_TRUE(kept) << "Refs still resolve against the live world";
    second.reset();
    EXPECT_EQ(World::TryCurrent(), nullptr);
    EXPECT_EQ(ObjectTable::Current(), nullptr);
}

TEST(WorldChain, TeardownHooksRunInTheirOwnWorld) {
    auto first = std::make_unique<World>();
    World* const firstWorld = first.get();
    first->CreateGameObject("old")->AddComponent<TeardownProbe>();
    // Takes over as the current world, so the first has to become current again while its own
    // objects are torn down; otherwise the probe would note the second.
    auto second = std::make_unique<World>();
    first.reset();
    EXPECT_EQ(TeardownProbe::seenAtDestroy, firstWorld);
}

TEST(WorldChain, ANewWorldAtAReusedAddressHasItsOwnSystems) {
    // Raw storage with World's alignment lets placement new build two worlds at the very same
    // address. Nothing destroys them automatically, hence the explicit destructor calls.
    alignas(World) std::byte storage[sizeof(World)];
    auto* a = new (storage) World();
    PhysicsWorld& physicsA = PhysicsWorld::Of(*a);
    a->CreateGameObject("Crate")->AddComponent<BoxCollider>();
    EXPECT_EQ(physicsA.colliders().size(), 1u);
    a->~World();

    auto* b = new (storage) World();
    // The rest of the test means something only if the address really is the same. Anything still
    // keyed by the old world's address would now be found for the new one.
    ASSERT_EQ(static_cast<void*>(b), static_cast<void*>(a));
    EXPECT_EQ(b->FindSystem<PhysicsWorld>(), nullptr) << "a new world starts without physics";
    // Of creates the system when the world has none: FindSystem gave null just before and gives
    // this object just after.
    PhysicsWorld& physicsB = PhysicsWorld::Of(*b);
    EXPECT_EQ(b->FindSystem<PhysicsWorld>(), &physicsB);
    EXPECT_TRUE(physicsB.colliders().empty());
    b->~World();
}

TEST(WorldChain, BulletCombinesContactsItsOwnWayAgainOnceTheLastPhysicsIsGone) {
    // Bullet keeps these callbacks in global variables shared by the whole process, so a world
    // left alive with physics would spoil the starting state.
    ASSERT_EQ(World::TryCurrent(), nullptr);
    const auto bullets = &btManifoldResult::calculateCombinedFriction;
    EXPECT_EQ(gCalculateCombinedFrictionCallback, bullets);
    {
        World outer;
        PhysicsWorld::Of(outer);
        EXPECT_NE(gCalculateCombinedFrictionCallback, bullets);
        {
            World inner;
            // A second physics world comes and goes while the first still runs. Its end must not
            // put Bullet's own function back, so restoring has to wait for the last one.
            PhysicsWorld::Of(inner);
        }
        EXPECT_NE(gCalculateCombinedFrictionCallback, bullets) << "the outer world still runs";
    }
    EXPECT_EQ(gCalculateCombinedFrictionCallback, bullets);
    EXPECT_EQ(gCalculateCombinedRestitutionCallback,
              &btManifoldResult::calculateCombinedRestitution);
}

/// A system with a raw list that nobody leaves: the fault the debug check is there to catch.
class Roster final : public WorldSystem {
public:
    // Plain pointers, which are not cleared when a component dies. CheckMembers hands each one to
    // CheckMember, and the label given there opens the expected death message.
    std::vector<Component*> members;
    void CheckMembers() const override {
        for (const Component* m : members) CheckMember(*m, "the roster");
    }
};

// EXPECT_DEATH runs its block in a child process, so the abort doesn't end the test program. The
// first Frame passes with the member alive; the second, after Destroy, meets the dead one. With
// NDEBUG the skip returns before any of this. The DeathTest suffix makes GoogleTest run the suite
// ahead of ordinary ones.
TEST(RawMembershipDeathTest, ACompactionWithADeadMemberStopsADebugBuild) {
#ifdef NDEBUG
    GTEST_SKIP() << "the check is compiled into debug builds only";
#endif
    EXPECT_DEATH(
        {
            World world;
            Roster& roster = world.AddSystem<Roster>();
            GameObject* g = world.CreateGameObject("Leaver");
            roster.members.push_back(g->AddComponent<Spy>());
            world.Frame(0.01);  // nothing died: nothing to check
            world.Destroy(g);
            world.Frame(0.01);
        },
        "the roster still holds Spy of /Leaver");
}

}  // namespace
}  // namespace arena::test
