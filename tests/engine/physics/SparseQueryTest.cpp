// Queries on thinly populated layers test each collider there instead of walking the broadphase.
// Both ways must give the same answers: a scattered scene of boxes, balls, capsules and
// triggers on several layers, asked the same seeded rays, overlaps and sweeps both ways.

#include "engine/core/Random.h"
#include "tests/support/PhysicsTestContext.h"

#include <sstream>

namespace arena::test {
namespace {

class SparseQueries : public PhysicsTestContext {
protected:
    void SetUp() override {
        // A fixed seed, so the scene is the same for each test and each run.
        Random::InitState(11);
        Box("Ground", {0, -0.5f, 0}, {60, 1, 60}, 11);
        for (int i = 0; i < 24; ++i) {
            const Vector3 at{Random::Range(-20.0f, 20.0f), Random::Range(0.0f, 3.0f),
                             Random::Range(-20.0f, 20.0f)};
            // Layers 8 to 12 in turn, while the shape follows i % 3. As 5 and 3 share no factor,
            // the shapes spread over the layers.
            const int layer = 8 + i % 5;
            GameObject* g = i % 3 == 0   ? Box("B" + std::to_string(i), at, {1, 2, 1.5f}, layer)
                            : i % 3 == 1 ? Ball("S" + std::to_string(i), at, 0.7f, layer)
                                         : Make("C" + std::to_string(i));
            // Make gives no shape or layer, unlike Box and Ball, so the capsules get theirs by
            // hand.
            if (i % 3 == 2) {
                g->layer = layer;
                g->transform().SetPosition(at);
                g->AddComponent<CapsuleCollider>();
            }
            // Hits i = 0, 7, 14 and 21: two boxes, a ball and a capsule, so each shape occurs as a
            // trigger.
            if (i % 7 == 0) g->GetComponent<Collider>()->isTrigger = true;
        }
        Steps(1);
    }

    /// Every answer of a fixed set of queries, as text.
    std::string Answers() {
        // Seeding again makes each call draw the same queries; without it the second call would
        // ask different ones and the texts could not be compared.
        Random::InitState(5);
        std::ostringstream out;
        const std::uint32_t masks[] = {~0u, 1u << 8, (1u << 9) | (1u << 11), 1u << 12};
        for (int q = 0; q < 120; ++q) {
            const Vector3 from{Random::Range(-25.0f, 25.0f), Random::Range(0.2f, 4.0f),
                               Random::Range(-25.0f, 25.0f)};
            const Vector3 dir{Random::Range(-1.0f, 1.0f), Random::Range(-0.5f, 0.2f),
                              Random::Range(-1.0f, 1.0f)};
            const LayerMask mask(masks[q % 4]);
            // The mask repeats every four queries and this every two, so masks 0 and 2 go with
            // Ignore, 1 and 3 with Collide.
            const auto triggers =
                q % 2 ? QueryTriggerInteraction::Collide : QueryTriggerInteraction::Ignore;
            Describe(out, Physics::Raycast(from, dir, 30, mask, triggers));
            Describe(out, Physics::SphereCast(from, 0.4f, dir, 30, mask, triggers));
            // Names are written in the order returned, so the two ways have to agree on the order
            // as well as on the set.
            for (Collider* c : Physics::OverlapSphere(from, 4, mask, triggers))
                out << c->name() << ' ';
            out << '\n';
        }
        return out.str();
    }
    static void Describe(std::ostringstream& out, const std::optional<RaycastHit>& hit) {
        if (!hit) {
            out << "- ";
            return;
        }
        // The stream's default precision of six significant digits means tiny rounding differences
        // mostly vanish from the text. The '@' marks a hit and is counted by the test below.
        out << hit->collider->name() << '@' << hit->distance << '(' << hit->normal.x << ','
            << hit->normal.y << ',' << hit->normal.z << ") ";
    }
};

TEST_F(SparseQueries, TestingEachColliderAnswersAsTheBroadphaseDoes) {
    auto& physics = PhysicsWorld::Of(*world);
    // A limit of 0 leaves the sparse path no room, while 1000 is far above the 25 colliders of the
    // scene.
    physics.SetSparseQueryLimit(0);
    const std::string broadphase = Answers();
    physics.SetSparseQueryLimit(1000);
    const std::string sparse = Answers();
    EXPECT_EQ(sparse, broadphase);
    // The set must hold hits of every kind, or the comparison proves little.
    EXPECT_GT(std::count(broadphase.begin(), broadphase.end(), '@'), 60);
}

TEST_F(SparseQueries, ALayerChangeMovesTheColliderBetweenTheLists) {
    auto& physics = PhysicsWorld::Of(*world);
    physics.SetSparseQueryLimit(1000);
    // Beyond the ground's edge at 30 and the scattered shapes, so a ray here can meet nothing
    // else.
    GameObject* b = Box("Mover", {40, 1, 40}, {1, 1, 1}, 8);
    Steps(1);
    EXPECT_TRUE(Physics::Raycast({40, 1, 35}, {0, 0, 1}, 10, LayerMask::Of({8})));
    b->layer = 13;
    // The new layer is looked for after a step; the old mask must then miss and the new one hit,
    // which catches a collider left in both lists.
    Steps(1);
    EXPECT_FALSE(Physics::Raycast({40, 1, 35}, {0, 0, 1}, 10, LayerMask::Of({8})));
    EXPECT_TRUE(Physics::Raycast({40, 1, 35}, {0, 0, 1}, 10, LayerMask::Of({13})));
    b->GetComponent<BoxCollider>()->SetEnabled(false);
    Steps(1);
    EXPECT_FALSE(Physics::Raycast({40, 1, 35}, {0, 0, 1}, 10, LayerMask::Of({13})));
}

}  // namespace
}  // namespace arena::test
