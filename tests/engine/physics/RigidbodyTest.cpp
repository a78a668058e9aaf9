// Rigid bodies: kinematic moves, forces, explosions, the trigger-to-solid bomb, collision enter.

#include "tests/support/PhysicsTestContext.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

namespace arena::test {
namespace {

class RigidbodyTest : public PhysicsTestContext {
protected:
    // The top face lies at y = 0 (centre -0.5, height 1), so heights in these tests read directly
    // as heights above the floor. Layer 11 keeps it out of Bomb's test for layer 10.
    GameObject* Floor() { return Box("Floor", {0, -0.5f, 0}, {40, 1, 40}, 11); }
};

TEST_F(RigidbodyTest, AKinematicMoveLandsAtTheNextStepNotBefore) {
    GameObject* g = Box("Mover", {0, 0, 0}, {1, 1, 1});
    auto* rb = g->AddComponent<Rigidbody>();
    rb->isKinematic = true;
    Steps(1);
    Step();  // a frame without a step
    auto& w = PhysicsWorld::Of(*world);
    std::uint64_t step = w.stepCount();
    rb->MovePosition({3, 0, 0});
    // Runs frames until the step counter moves. The checks come before Step(), so they see the
    // state after each frame that had no physics step; the frame that takes the step ends the loop
    // and is judged below.
    while (w.stepCount() == step) {
        EXPECT_EQ(g->transform().position(), Vector3(0)) << "moved before the step";
        // The ray looks for the collider at the destination: neither the transform nor the physics
        // shape may arrive early.
        EXPECT_EQ(Physics::Raycast({3, 5, 0}, {0, -1, 0}), std::nullopt);
        Step();
    }
    EXPECT_EQ(g->transform().position(), Vector3(3, 0, 0));
    auto hit = Physics::Raycast({3, 5, 0}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->name(), "Mover");
}

TEST_F(RigidbodyTest, GravityPullsADynamicBodyAndNotAKinematicOrWeightlessOne) {
    auto* falling = Dynamic(Ball("Falling", {0, 10, 0}, 0.5f));
    auto* floating = Dynamic(Ball("Floating", {3, 10, 0}, 0.5f), false);
    Ball("Held", {6, 10, 0}, 0.5f)->AddComponent<Rigidbody>()->isKinematic = true;
    RunFor(1.0);
    // The closed form gives 10 - 4.905 = 5.095. Summing 50 steps of 0.02 s differs from it by
    // about 0.1, which the tolerance of 0.15 has to cover.
    EXPECT_NEAR(falling->transform().position().y, 10 - 0.5f * 9.81f, 0.15f);
    EXPECT_NEAR(falling->velocity.y, -9.81f, 0.05f);
    EXPECT_EQ(floating->transform().position().y, 10);
    EXPECT_EQ(GameObject::Find("Held")->transform().position().y, 10);
}

TEST_F(RigidbodyTest, ForcesActInTheNextStepByMode) {
    struct Case {
        ForceMode mode;
        float expectedSpeed;  // after one step, mass 2, push 10
    };
    // With mass 2 and a push of 10 the expected speeds are 0.1, 0.2, 5 and 10. Force and Impulse
    // divide by the mass, Force and Acceleration multiply by the 0.02 s step, so each mode gives a
    // different number and a mix-up shows.
    for (Case c :
         {Case{ForceMode::Force, 10.0f / 2 * 0.02f}, Case{ForceMode::Acceleration, 10 * 0.02f},
          Case{ForceMode::Impulse, 10.0f / 2}, Case{ForceMode::VelocityChange, 10}}) {
        auto* rb = Dynamic(Ball("Pushed", {0, 0, 0}, 0.5f), false);
        rb->mass = 2;
        rb->AddForce({10, 0, 0}, c.mode);
        Steps(1);
        EXPECT_NEAR(rb->velocity.x, c.expectedSpeed, 1e-4f) << int(c.mode);
        Steps(1);
        // A force that was kept would add its share again, for example 0.1 would become 0.2.
        EXPECT_NEAR(rb->velocity.x, c.expectedSpeed, 1e-4f) << "a force lasts one step";
        // The next case puts its ball at the same point; one left behind would overlap it and
        // disturb the speed.
        world->DestroyImmediate(&rb->gameObject());
    }
}

TEST_F(RigidbodyTest, SettingVelocityIsTakenAtTheNextStep) {
    auto* rb = Dynamic(Ball("Thrown", {0, 0, 0}, 0.5f), false);
    rb->velocity = {0, 0, 5};
    RunFor(1.0);
    EXPECT_NEAR(rb->transform().position().z, 5, 0.05f);
}

TEST_F(RigidbodyTest, AnExplosionPushesBodiesInsideItsRadiusAwayFromTheCentre) {
    struct Case {
        Vector3 at;
        bool pushed;
    };
    const Vector3 centre(0, 0, 0);
    std::vector<std::pair<Rigidbody*, Case>> bodies;
    // Two bodies inside the radius of 5, one outside at 6, and one exactly at the centre, where
    // there is no direction to push in and the velocity has to stay zero.
    for (Case c : {Case{{2, 0, 0}, true}, Case{{0, 0, -3}, true}, Case{{6, 0, 0}, false},
                   Case{{0, 0, 0}, false}})
        bodies.push_back({Dynamic(Ball("Body", c.at, 0.25f), false), c});
    for (auto& [rb, c] : bodies) rb->AddExplosionForce(1000, centre, 5);
    Steps(1);
    for (auto& [rb, c] : bodies) {
        if (!c.pushed) {
            EXPECT_EQ(rb->velocity, Vector3(0)) << c.at.x << "," << c.at.z;
            continue;
        }
        Vector3 away = glm::normalize(c.at - centre);
        // Allows about 8 degrees of deviation (cos 8° ≈ 0.99). The strict comparison also fails
        // for a body that did not move, since 0 is not greater than 0.
        EXPECT_GT(glm::dot(rb->velocity, away), 0.99f * glm::length(rb->velocity));
        // Linear fall-off: 1000 × (1 − d / 5) newtons for one step on 1 kg.
        float d = glm::length(c.at - centre);
        // At distance 2 this is 1000 × 0.6 × 0.02 = 12, at distance 3 it is 8.
        EXPECT_NEAR(glm::length(rb->velocity), 1000 * (1 - d / 5) * 0.02f, 1e-2f);
    }
}

/// A thrown bomb: flies as a kinematic trigger, turns solid and physical when it touches a
/// target, as the ballistic bombs do.
class Bomb : public Component {
public:
    void OnTriggerEnter(Collider& other) override {
        if (other.gameObject().layer != 10) return;
        // Solidity and dynamics have to change together: a dynamic body whose collider is still a
        // trigger would fall through the floor instead of bouncing.
        GetComponent<Collider>()->isTrigger = false;
        auto* rb = GetComponent<Rigidbody>();
        rb->useGravity = true;
        rb->isKinematic = false;
        rb->collisionDetectionMode = CollisionDetectionMode::Continuous;
    }
};

TEST_F(RigidbodyTest, ABombTurnedFromTriggerToSolidFallsAndBounces) {
    Floor();
    Box("Enemy", {0, 3, 0}, {1, 1, 1}, 10);
    GameObject* bomb = Projectile("Bomb", {-3, 3.2f, 0}, {5, 0, 0});
    bomb->GetComponent<SphereCollider>()->bounciness = 0.6f;
    bomb->AddComponent<Bomb>();
    auto* rb = bomb->GetComponent<Rigidbody>();
    float lowest = 1e9f, fallSpeed = 0;
    bool bounced = false;
    // Gives up after 150 steps, 3 s at 0.02 s each. Flying at 5 units per second, the bomb meets
    // the enemy's near face at x = -0.5 within the first half second, so most of the time is left
    // for the fall.
    for (int i = 0; i < 150 && !bounced; ++i) {
        Steps(1);
        if (rb->isKinematic) {
            EXPECT_NEAR(bomb->transform().position().y, 3.2f, 1e-5f)
                << "flies straight while a trigger";
            continue;
        }
        // From here the physics alone has to move the bomb; a mover still running would go on
        // steering it along its old path.
        bomb->GetComponent<KinematicMover>()->SetEnabled(false);
        lowest = std::min(lowest, bomb->transform().position().y);
        fallSpeed = std::min(fallSpeed, rb->velocity.y);
        // Rising alone is not enough: the height limit of 1 keeps a push from the enemy, up at
        // about 3.2, from counting as the bounce off the floor.
        bounced = rb->velocity.y > 1 && bomb->transform().position().y < 1;
    }
    EXPECT_FALSE(rb->isKinematic);
    EXPECT_TRUE(bounced) << "lowest " << lowest;
    EXPECT_LT(fallSpeed, -3);
    EXPECT_GT(lowest, 0.2f) << "it stopped on the floor, not in it";
}

TEST_F(RigidbodyTest, CollisionEnterTellsBothSidesOnceWithThePointAndTheOtherObject) {
    Floor()->AddComponent<ContactSpy>();
    GameObject* ball = Ball("Ball", {2, 3, 1}, 0.5f);
    Dynamic(ball);
    auto* spy = ball->AddComponent<ContactSpy>();
    // The ball's underside starts 2.5 above the floor and lands after about 0.7 s. The rest of the
    // time it stays near the floor, where a repeated enter would break the exact list below.
    RunFor(2.0);
    EXPECT_THAT(Events("Collision"),
                ::testing::ElementsAre("Floor.Collision(Ball)", "Ball.Collision(Floor)"));
    ASSERT_EQ(spy->last.collider->name(), "Floor");
    EXPECT_EQ(spy->last.gameObject, GameObject::Find("Floor"));
    const ContactPoint& p = spy->last.GetContact(0);
    EXPECT_NEAR(p.point.x, 2, 0.05f);
    EXPECT_NEAR(p.point.y, 0, 0.1f) << "within one step's fall";
    EXPECT_NEAR(p.point.z, 1, 0.05f);
    EXPECT_NEAR(p.normal.y, 1, 1e-3f) << "pointing from the floor to the ball";
    // Seen from the ball: the floor's velocity minus its own, 0 - (-7) = +7 after a fall of 2.5
    // units.
    EXPECT_GT(spy->last.relativeVelocity.y, 5) << "the floor comes up towards the falling ball";
}

TEST_F(RigidbodyTest, KinematicAndStaticSolidsNeverCollide) {
    Floor()->AddComponent<ContactSpy>();
    // The slab reaches half a unit into the floor, so the silence comes from the kinds of body and
    // not from a gap.
    GameObject* g = Box("Slab", {0, 0, 0}, {1, 1, 1});
    g->AddComponent<Rigidbody>()->isKinematic = true;
    g->AddComponent<ContactSpy>();
    Steps(5);
    EXPECT_THAT(Events(), ::testing::IsEmpty());
}

TEST_F(RigidbodyTest, NonFiniteInputsAreRefusedAndTheWorldCarriesOn) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    LogCapture log;
    Floor();
    auto* rb = Dynamic(Ball("Ball", {0, 2, 0}, 0.5f));
    auto* mover = Ball("Mover", {5, 0.5f, 0}, 0.5f)->AddComponent<Rigidbody>();
    mover->isKinematic = true;
    GameObject* hero = Make("Hero");
    auto* cc = hero->AddComponent<CharacterController>();
    cc->center = {0, 1, 0};
    hero->transform().SetPosition({-5, 0, 0});
    Steps(1);
    // One bad component per vector, on a different axis each time, so a check of x alone would not
    // pass.
    for (Vector3 bad : {Vector3(nan, 0, 0), Vector3(0, inf, 0), Vector3(0, 0, -inf)}) {
        rb->AddForce(bad);
        mover->MovePosition(bad);
        cc->Move(bad);
        EXPECT_FALSE(Physics::Raycast({0, 5, 0}, bad));
        // bad.x is NaN in the first round and 0 in the other two, so this covers a ray of invalid
        // length and one of no length. With a proper length it would meet the ball or the floor.
        EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, bad.x));
        EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, nan).empty());
    }
    rb->velocity = Vector3(nan);
    // Moves just the transform. The ball landing at its radius, 0.5, after 60 steps shows that the
    // collider kept its last valid place.
    GameObject::Find("Floor")->transform().SetPosition(Vector3(inf));
    Steps(60);
    EXPECT_TRUE(log.Contains("not a finite value"));
    EXPECT_EQ(mover->transform().position(), Vector3(5, 0.5f, 0));
    EXPECT_EQ(hero->transform().position(), Vector3(-5, 0, 0));
    EXPECT_TRUE(std::isfinite(rb->transform().position().y));
    EXPECT_NEAR(rb->transform().position().y, 0.5f, 0.05f) << "the floor stayed where it was";
}

}  // namespace
}  // namespace arena::test
