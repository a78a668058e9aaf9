// Shots are made from the memory of destroyed ones: a reused object must bring no collider, body
// or contact of its past into the physics.

#include "tests/support/PhysicsTestContext.h"

#include <gmock/gmock.h>

namespace arena::test {
namespace {

using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

class ReusedBodies : public PhysicsTestContext {
protected:
    /// A kinematic trigger ball with a solid box on a child: a shot with a hard tip.
    GameObject* MakeTemplate() {
        GameObject* root = world->CreateStaged("Shot");
        root->AddComponent<SphereCollider>()->radius = 0.25f;
        root->GetComponent<SphereCollider>()->isTrigger = true;
        root->AddComponent<Rigidbody>()->isKinematic = true;
        root->AddComponent<ContactSpy>();
        GameObject* tip = world->CreateStaged("Tip", &root->transform());
        tip->AddComponent<BoxCollider>()->size = Vector3(0.2f);
        world->MakeTemplate(*root);
        return root;
    }
    static std::vector<std::string> Names(const std::vector<Collider*>& found) {
        std::vector<std::string> out;
        for (Collider* c : found) out.push_back(c->name());
        return out;
    }
};

TEST_F(ReusedBodies, AShotMadeFromADestroyedOneIsOnlyWhereItIsNow) {
    Box("Target", {0, 0, 0}, {1, 1, 1})->AddComponent<ContactSpy>();
    GameObject* tpl = MakeTemplate();
    GameObject* old = world->Instantiate(*tpl, Vector3(0), math::Identity());
    old->AddComponent<SphereCollider>()->radius = 2;  // added at run time: must not come back
    Steps(1);
    ASSERT_FALSE(Events("Target.Enter").empty()) << "the first shot touches the target";
    world->Destroy(old);
    Steps(1);
    ContactSpy::Log().clear();

    world->Instantiate(*tpl, Vector3(10, 0, 0), math::Identity());
    Steps(3);
    auto& physics = PhysicsWorld::Of(*world);
    EXPECT_EQ(physics.colliders().size(), 3u) << "the target, the new shot's ball and its tip";
    const auto all = QueryTriggerInteraction::Collide;
    EXPECT_THAT(Names(Physics::OverlapSphere({0, 0, 0}, 2.5f, LayerMask::Everything(), all)),
                UnorderedElementsAre("Target"));
    EXPECT_THAT(Names(Physics::OverlapSphere({10, 0, 0}, 0.5f, LayerMask::Everything(), all)),
                UnorderedElementsAre("Shot(Clone)", "Tip"));
    auto hit = Physics::Raycast({3, 0, 0}, {1, 0, 0}, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->name(), "Tip");
    EXPECT_NEAR(hit->distance, 6.9f, 1e-3f);
    EXPECT_THAT(Events("Target"), IsEmpty()) << "a shot that is gone still touches the target";
}

TEST_F(ReusedBodies, ShotsReusedByTheHundredEachFindTheirOwnContacts) {
    GameObject* tpl = MakeTemplate();
    for (int round = 0; round < 3; ++round) {
        // A wall of targets along x; one shot over each in turn, on alternate targets.
        std::vector<GameObject*> shots;
        for (int i = 0; i < 100; ++i) {
            const float x = float(i * 3);
            if (round == 0)
                Box("T" + std::to_string(i), {x, 0, 0}, {1, 1, 1})->AddComponent<ContactSpy>();
            if ((i + round) % 2 == 0)
                shots.push_back(world->Instantiate(*tpl, Vector3(x, 0, 0), math::Identity()));
        }
        Steps(1);
        for (int i = 0; i < 100; ++i) {
            const bool covered = (i + round) % 2 == 0;
            EXPECT_EQ(Events("T" + std::to_string(i) + ".Enter").size(), covered ? 1u : 0u)
                << "round " << round << " target " << i;
        }
        for (GameObject* s : shots) world->Destroy(s);
        Steps(1);
        ContactSpy::Log().clear();
    }
}

}  // namespace
}  // namespace arena::test
