// Trigger enter/stay/exit: sequences, layers, switching off, ordering.

#include "tests/support/PhysicsTestContext.h"

#include <gmock/gmock.h>

namespace arena::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class TriggerTest : public PhysicsTestContext {
protected:
    /// A static target box at x = 0 and a projectile coming from x = -2 along +x at 10 u/s.
    void Cross(int projectileLayer, int targetLayer) {
        Box("Target", {0, 0, 0}, {1, 1, 1}, targetLayer)->AddComponent<ContactSpy>();
        Projectile("Shot", {-2, 0, 0}, {10, 0, 0}, projectileLayer)->AddComponent<ContactSpy>();
        RunFor(0.5);
    }
    /// The phases one side heard, without the names: "Enter", "Stay", ...
    static std::vector<std::string> Phases(const std::string& self) {
        std::vector<std::string> out;
        for (auto& e : Events(self + "."))
            out.push_back(e.substr(self.size() + 1, e.find('(') - self.size() - 1));
        return out;
    }
};

TEST_F(TriggerTest, ProjectileCrossingATargetEntersStaysAndExitsOnBothSides) {
    Cross(0, 0);
    // 1.5 units of overlap (box 1 wide, ball 0.5 across) at 0.2 units per step.
    std::vector<std::string> expected{"Enter"};
    for (int i = 0; i < 6; ++i) expected.push_back("Stay");
    expected.push_back("Exit");
    EXPECT_EQ(Phases("Shot"), expected);
    EXPECT_EQ(Phases("Target"), expected);
    EXPECT_EQ(Events("Shot.Enter"), std::vector<std::string>{"Shot.Enter(Target)"});
    EXPECT_EQ(Events("Target.Enter"), std::vector<std::string>{"Target.Enter(Shot)"});
}

struct LayerCase {
    const char* what;
    int projectile, target;
    bool heard;
};

class TriggerLayerTest : public TriggerTest, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(TriggerLayerTest, TheCollisionMatrixDecidesWhetherAPairMeets) {
    Cross(GetParam().projectile, GetParam().target);
    EXPECT_EQ(!Events().empty(), GetParam().heard) << GetParam().what;
}

// project.json: PlayerProjectile (9) ignores Player (8) and PlayerProjectile; hits Enemy (10).
INSTANTIATE_TEST_SUITE_P(Matrix, TriggerLayerTest,
                         ::testing::Values(LayerCase{"own shot through the player", 9, 8, false},
                                           LayerCase{"shot through another shot", 9, 9, false},
                                           LayerCase{"shot into an enemy", 9, 10, true},
                                           LayerCase{"enemy shot into the player", 13, 8, true},
                                           LayerCase{"enemy shot through an enemy", 13, 10,
                                                     false}));

TEST_F(TriggerTest, ALayerChangeTakesEffectAtTheNextStep) {
    GameObject* zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, 10);
    zone->GetComponent<BoxCollider>()->isTrigger = true;
    GameObject* shot = Projectile("Shot", {0, 0, 0}, {0, 0, 0}, 9);
    shot->AddComponent<ContactSpy>();
    Steps(2);
    zone->layer = 9;  // PlayerProjectile against PlayerProjectile: the matrix ignores the pair
    Steps(1);
    EXPECT_THAT(Events(), ElementsAre("Shot.Enter(Zone)", "Shot.Stay(Zone)", "Shot.Exit(Zone)"));
}

TEST_F(TriggerTest, SolidsOnLayersTheMatrixSeparatesPassThroughEachOther) {
    Box("Floor", {0, -0.5f, 0}, {10, 1, 10}, 8)->AddComponent<ContactSpy>();  // Player
    GameObject* ball = Ball("Ball", {0, 1, 0}, 0.25f, 9);                     // PlayerProjectile
    Dynamic(ball);
    RunFor(1.0);
    EXPECT_LT(ball->transform().position().y, -1);
    EXPECT_THAT(Events(), IsEmpty());
}

TEST_F(TriggerTest, TwoStaticCollidersNeverMeet) {
    Box("Zone", {0, 0, 0}, {2, 2, 2})->GetComponent<BoxCollider>()->isTrigger = true;
    Box("Wall", {0, 0, 0}, {1, 1, 1})->AddComponent<ContactSpy>();
    Steps(3);
    EXPECT_THAT(Events(), IsEmpty());
}

enum class Ending { DisableCollider, DeactivateObject, DestroyObject };

class TriggerEndingTest : public TriggerTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(TriggerEndingTest, SwitchingAColliderOffEndsItsOverlapsAtOnce) {
    GameObject* zone = Box("Zone", {0, 0, 0}, {2, 2, 2});
    zone->GetComponent<BoxCollider>()->isTrigger = true;
    zone->AddComponent<ContactSpy>();
    GameObject* shot = Projectile("Shot", {0, 0, 0}, {0, 0, 0});
    shot->AddComponent<ContactSpy>();
    Steps(2);
    ContactSpy::Log().clear();
    switch (GetParam()) {
        case Ending::DisableCollider:
            shot->GetComponent<SphereCollider>()->SetEnabled(false);
            break;
        case Ending::DeactivateObject:
            shot->SetActive(false);
            break;
        case Ending::DestroyObject:
            world->DestroyImmediate(shot);
            break;
    }
    std::vector<std::string> expected{"Zone.Exit(Shot)"};
    // Only a side that is still active hears it.
    if (GetParam() == Ending::DisableCollider) expected.push_back("Shot.Exit(Zone)");
    EXPECT_EQ(Events(), expected);
    Steps(2);
    EXPECT_EQ(Events(), expected) << "no second exit and no stay after the end";
}

INSTANTIATE_TEST_SUITE_P(Ways, TriggerEndingTest,
                         ::testing::Values(Ending::DisableCollider, Ending::DeactivateObject,
                                           Ending::DestroyObject));

TEST_F(TriggerTest, SimultaneousEntriesArriveInCreationOrderOfTheColliders) {
    // Created C, A, B, placed A, B, C along x: the order heard is the creation order.
    for (auto [name, x] : {std::pair{"C", 1.0f}, {"A", -1.0f}, {"B", 0.0f}}) {
        GameObject* g = Box(name, {x, 0, 0}, {0.5f, 0.5f, 0.5f});
        g->GetComponent<BoxCollider>()->isTrigger = true;
    }
    GameObject* bar = Box("Bar", {0, 5, 0}, {4, 1, 1});
    bar->AddComponent<Rigidbody>()->isKinematic = true;
    bar->AddComponent<ContactSpy>();
    Steps(1);
    bar->GetComponent<Rigidbody>()->MovePosition({0, 0, 0});
    Steps(1);
    EXPECT_THAT(Events(), ElementsAre("Bar.Enter(C)", "Bar.Enter(A)", "Bar.Enter(B)"));
}

TEST_F(TriggerTest, ACallbackThatSwitchesTheOtherColliderOffStopsItsLaterEvents) {
    struct Remover : Component {
        void OnTriggerEnter(Collider& other) override { other.SetEnabled(false); }
    };
    GameObject* zone = Box("Zone", {0, 0, 0}, {2, 2, 2});
    zone->GetComponent<BoxCollider>()->isTrigger = true;
    zone->AddComponent<Remover>();
    GameObject* shot = Projectile("Shot", {0, 0, 0}, {0, 0, 0});
    shot->AddComponent<ContactSpy>();
    Steps(3);
    // The zone hears Enter first (created first) and switches the shot's collider off, which
    // ends the overlap at once; the shot, still active, hears that exit but never the enter.
    EXPECT_THAT(Events(), ElementsAre("Shot.Exit(Zone)"));
}

TEST_F(TriggerTest, ACallbackMayDestroyItsOwnObjectAtOnce) {
    struct SelfDestruct : Component {
        void OnTriggerEnter(Collider&) override {
            World::Current().DestroyImmediate(&gameObject());
        }
    };
    GameObject* zone = Box("Zone", {0, 0, 0}, {2, 2, 2});
    zone->GetComponent<BoxCollider>()->isTrigger = true;
    zone->AddComponent<SelfDestruct>();
    Projectile("Shot", {0, 0, 0}, {0, 0, 0})->AddComponent<ContactSpy>();
    Projectile("Shot2", {0.5f, 0, 0}, {0, 0, 0})->AddComponent<ContactSpy>();
    Steps(3);
    // The zone went in its first callback: the shots hear only that their overlap ended.
    EXPECT_THAT(Events("Zone"), ElementsAre("Shot.Exit(Zone)", "Shot2.Exit(Zone)"));
}

TEST_F(TriggerTest, ATriggerCallbackMayDestroyABodyWhoseContactBeganInTheSameStep) {
    // The ball lands on the floor and enters the zone in the same step; the zone destroys it
    // (and Bullet its contact with the floor) before the contacts are delivered.
    struct Crusher : Component {
        void OnTriggerEnter(Collider& other) override {
            World::Current().DestroyImmediate(&other.gameObject());
        }
    };
    Box("Floor", {0, -0.5f, 0}, {10, 1, 10})->AddComponent<ContactSpy>();
    GameObject* zone = Box("Zone", {0, 0.2f, 0}, {2, 0.4f, 2});
    zone->GetComponent<BoxCollider>()->isTrigger = true;
    zone->AddComponent<Crusher>();
    GameObject* ball = Ball("Ball", {0, 0.45f, 0}, 0.5f);
    Dynamic(ball);
    ball->AddComponent<ContactSpy>();
    Steps(4);
    EXPECT_THAT(Events("Collision"), ElementsAre()) << "no contact reported for a body gone";
}

TEST_F(TriggerTest, ATriggerOnAChildTellsTheBodyOnItsParent) {
    GameObject* body = Make("Body");
    body->AddComponent<Rigidbody>()->isKinematic = true;
    body->AddComponent<ContactSpy>();
    GameObject* child = Ball("Hitbox", {0, 0, 0}, 0.5f);
    child->transform().SetParent(&body->transform());
    child->GetComponent<SphereCollider>()->isTrigger = true;
    Box("Wall", {0, 0, 0}, {1, 1, 1});
    Steps(1);
    EXPECT_THAT(Events(), ElementsAre("Body.Enter(Wall)"));
}

}  // namespace
}  // namespace arena::test
