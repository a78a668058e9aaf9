// The same scene run twice gives the same poses, bit for bit, and the same callbacks.

#include "tests/support/PhysicsTestContext.h"

#include <cstring>

namespace arena::test {
namespace {

/// Walks its controller in a square with gravity, as the movement code does.
class Walker : public Component {
public:
    // The heading is a unit vector taken from game time, so the path repeats only if both runs see
    // the same times. The downward move is a steady 9.81 units per second; no fall speed builds
    // up.
    void Update() override {
        auto* cc = GetComponent<CharacterController>();
        float t = Time::GameTime();
        cc->Move(Vector3(std::cos(t), 0, std::sin(t)) * (6 * Time::DeltaTime()));
        cc->Move({0, -9.81f * Time::DeltaTime(), 0});
    }
};

class PhysicsDeterminismTest : public PhysicsTestContext {
protected:
    struct Run {
        std::vector<float> poses;
        std::vector<std::string> events;
    };

    Run Play() {
        world.reset();  // one world at a time
        world = std::make_unique<World>();
        // The log is static and does not belong to a world, so a second run could otherwise still
        // hold the first run's callbacks.
        ContactSpy::Log().clear();
        Build();
        RunFor(3.0);
        Run r;
        world->ForEachObject([&](GameObject& g) {
            Vector3 p = g.transform().position();
            Quaternion q = g.transform().rotation();
            // Seven floats for each object, position then rotation, in the order the world visits
            // them; a change in that order would also fail the comparison.
            r.poses.insert(r.poses.end(), {p.x, p.y, p.z, q.w, q.x, q.y, q.z});
        });
        r.events = ContactSpy::Log();
        return r;
    }

    void Build() {
        Box("Floor", {0, -0.5f, 0}, {40, 1, 40}, 11)->AddComponent<ContactSpy>();
        for (int i = 0; i < 4; ++i) Box("Wall", {i * 6.0f - 9, 1, 4}, {1, 3, 6}, 12);
        for (int i = 0; i < 12; ++i) {
            // Draws inside braces are evaluated left to right, so x, y and z take the same numbers
            // in each run, given the same generator state.
            GameObject* b = Ball(
                "Ball",
                {Random::Range(-5.0f, 5.0f), Random::Range(2.0f, 8.0f), Random::Range(-5.0f, 5.0f)},
                0.4f);
            b->GetComponent<SphereCollider>()->bounciness = 0.5f;
            Dynamic(b)->velocity = {Random::Range(-2.0f, 2.0f), 0, Random::Range(-2.0f, 2.0f)};
            b->AddComponent<ContactSpy>();
        }
        for (int i = 0; i < 20; ++i)
            Projectile("Shot", {-12, 1, Random::Range(-6.0f, 6.0f)},
                       {Random::Range(4.0f, 12.0f), 0, 0}, 9)
                ->AddComponent<ContactSpy>();
        GameObject* hero = Make("Hero");
        hero->layer = 8;
        hero->AddComponent<CharacterController>()->center = {0, 1, 0};
        hero->AddComponent<Walker>();
    }
};

TEST_F(PhysicsDeterminismTest, TwoRunsOfOneSceneMatchBitForBit) {
    Run a = Play();
    Run b = Play();
    // Must stop the test on a mismatch, because memcmp below reads a's length from both arrays.
    // Comparing bytes is stricter than comparing floats: 0 and -0 differ here.
    ASSERT_EQ(a.poses.size(), b.poses.size());
    EXPECT_EQ(std::memcmp(a.poses.data(), b.poses.data(), a.poses.size() * sizeof(float)), 0);
    EXPECT_EQ(a.events, b.events);
    EXPECT_GT(a.events.size(), 20u) << "the scene should have had contacts to compare";
}

}  // namespace
}  // namespace arena::test
