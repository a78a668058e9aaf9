// Every way the physics world answers a query must give the game the same answers. A scattered
// scene of boxes (some turned), balls, capsules along every axis, triggers, moving bodies and a
// crowd on one layer, asked the same seeded rays, sphere casts, capsule casts and overlaps:
// - searched through the index's trees or walked through its lists: the very same answers;
// - through the index, or by testing every collider of the world one by one with the exact
//   tests: the very same answers (the index loses no candidate);
// - through the index, or among neighbours gathered beforehand (which answer queries inside
//   their box and send the others to the index): the very same answers;
// - through the index and the exact tests, or through Bullet's broadphase and narrow phase (the
//   reference mode): the same colliders at the same distances, to Bullet's rounding (its ray
//   casts against round shapes are off by up to a few centimetres, its casts stop within 1 mm).
// The trigger pairs the world finds itself, for the triggers only its index holds, must give
// the very callbacks Bullet's pairs give.

#include "engine/core/Random.h"
#include "engine/physics/ColliderBody.h"
#include "tests/support/PhysicsTestContext.h"

#include <btBulletCollisionCommon.h>
#include <gmock/gmock.h>

#include <sstream>

namespace arena::test {
namespace {

/// One answer: the collider (empty for none) and, for hits, distance and normal.
struct Answer {
    std::string name;
    float distance = 0;
    Vector3 normal{0};
    bool operator==(const Answer&) const = default;
};

Answer AnswerOf(const std::optional<RaycastHit>& hit) {
    if (!hit) return {};
    return {hit->collider->name(), hit->distance, hit->normal};
}

struct Query {
    Vector3 from, dir;
    LayerMask mask;
    QueryTriggerInteraction triggers;
};

class QueryPaths : public PhysicsTestContext {
protected:
    void SetUp() override {
        Random::InitState(11);
        Box("Ground", {0, -0.5f, 0}, {60, 1, 60}, 11);
        for (int i = 0; i < 30; ++i) Scatter(i);
        // A crowd on one layer, so that its set is searched through a tree when allowed.
        for (int i = 0; i < 40; ++i) {
            GameObject* g = Make("Crowd" + std::to_string(i));
            g->layer = 10;
            g->transform().SetPosition(
                {Random::Range(-15.0f, 15.0f), 1, Random::Range(-15.0f, 15.0f)});
            g->AddComponent<CharacterController>()->center = {0, 0, 0};
        }
        Projectile("Shot", {-20, 1, 3}, {12, 0, 0}, 9);
        Steps(2);
    }

    void Scatter(int i) {
        const Vector3 at{Random::Range(-20.0f, 20.0f), Random::Range(0.0f, 3.0f),
                         Random::Range(-20.0f, 20.0f)};
        const int layer = 8 + i % 5;
        const std::string name = std::string("BSCX"[i % 4], 1) + std::to_string(i);
        GameObject* g = i % 4 == 0   ? Box(name, at, {1, 2, 1.5f}, layer)
                        : i % 4 == 1 ? Ball(name, at, 0.7f, layer)
                                     : Make(name);
        if (i % 4 >= 2) {
            g->layer = layer;
            g->transform().SetPosition(at);
            auto* c = g->AddComponent<CapsuleCollider>();
            c->direction = CapsuleDirection(i % 3);
        }
        g->transform().SetRotation(
            math::Euler({Random::Range(0.0f, 90.0f), Random::Range(0.0f, 90.0f), 0}));
        if (i % 7 == 0) g->GetComponent<Collider>()->isTrigger = true;
        if (i % 6 == 1) g->AddComponent<Rigidbody>()->isKinematic = true;
    }

    static std::vector<Query> Queries() {
        Random::InitState(5);
        std::vector<Query> out;
        const std::uint32_t masks[] = {~0u, 1u << 8, (1u << 9) | (1u << 11), 1u << 12, 1u << 10};
        for (int q = 0; q < 200; ++q) {
            const Vector3 from{Random::Range(-25.0f, 25.0f), Random::Range(0.2f, 4.0f),
                               Random::Range(-25.0f, 25.0f)};
            const Vector3 dir{Random::Range(-1.0f, 1.0f), Random::Range(-0.5f, 0.2f),
                              Random::Range(-1.0f, 1.0f)};
            const auto triggers =
                q % 2 ? QueryTriggerInteraction::Collide : QueryTriggerInteraction::Ignore;
            out.push_back({from, dir, LayerMask(masks[q % 5]), triggers});
        }
        return out;
    }

    /// Every answer of every query, four kinds each.
    static std::vector<Answer> Answers() {
        std::vector<Answer> out;
        for (const Query& q : Queries()) {
            out.push_back(AnswerOf(Physics::Raycast(q.from, q.dir, 30, q.mask, q.triggers)));
            out.push_back(
                AnswerOf(Physics::SphereCast(q.from, 0.4f, q.dir, 30, q.mask, q.triggers)));
            out.push_back(AnswerOf(Physics::CapsuleCast(q.from, q.from + Vector3(0, 1, 0), 0.3f,
                                                        q.dir, 30, q.mask, q.triggers)));
            std::string found;
            for (Collider* c : Physics::OverlapSphere(q.from, 4, q.mask, q.triggers))
                found += c->name() + ' ';
            out.push_back({found});
        }
        return out;
    }

    /// Rays and sphere casts 8 long, asked directly (reach 0) or among neighbours gathered
    /// `reach` around each query's start.
    static std::vector<Answer> ShortCasts(float reach) {
        auto& physics = PhysicsWorld::Of(World::Current());
        btSphereShape ball(0.4f);
        std::vector<Answer> out;
        for (const Query& q : Queries()) {
            const QueryFilter filter{q.mask, q.triggers, nullptr};
            if (reach == 0) {
                out.push_back(AnswerOf(physics.Raycast(q.from, q.dir, 8, filter)));
                out.push_back(
                    AnswerOf(physics.Sweep(ball, q.from, math::Identity(), q.dir, 8, filter)));
                continue;
            }
            const QueryNeighbours& near = physics.Gather(q.from - reach, q.from + reach, filter);
            out.push_back(AnswerOf(physics.RaycastAmong(q.from, q.dir, 8, near)));
            out.push_back(
                AnswerOf(physics.SweepAmong(ball, q.from, math::Identity(), q.dir, 8, near)));
        }
        return out;
    }

    /// The same rays answered by trying every collider of the world with the exact tests.
    std::vector<Answer> EveryColliderRays() {
        std::vector<Answer> out;
        for (const Query& q : Queries()) {
            const Vector3 dir = glm::normalize(q.dir);
            Answer best;
            float bestDistance = 1e9f;
            std::uint32_t bestSerial = 0;
            for (Collider* c : world->FindComponents<Collider>()) {
                const ColliderBody* b = c->body();
                if (!b || !q.mask.Contains(b->layer)) continue;
                if (b->trigger && q.triggers == QueryTriggerInteraction::Ignore) continue;
                auto h = exact::Ray(b->exact, ToBt(q.from), ToBt(dir), 30);
                if (!h) continue;
                const std::uint32_t serial = c->Id().serial;
                if (h->distance > bestDistance ||
                    (h->distance == bestDistance && serial > bestSerial))
                    continue;
                bestDistance = h->distance, bestSerial = serial;
                Vector3 n = glm::normalize(FromBt(h->normal));
                best = {c->name(), h->distance, glm::dot(n, dir) > 0 ? -n : n};
            }
            out.push_back(best);
        }
        return out;
    }
};

TEST_F(QueryPaths, TreesAndListsGiveTheSameAnswers) {
    auto& physics = PhysicsWorld::Of(*world);
    physics.SetTreeAbove(0);
    const std::vector<Answer> trees = Answers();
    physics.SetTreeAbove(100000);
    const std::vector<Answer> lists = Answers();
    EXPECT_EQ(trees, lists);
    const auto hits =
        std::count_if(lists.begin(), lists.end(), [](const Answer& a) { return !a.name.empty(); });
    EXPECT_GT(hits, 250);  // the comparison proves little without hits of every kind
}

TEST_F(QueryPaths, NeighboursGatheredBeforehandGiveTheSameAnswers) {
    auto& physics = PhysicsWorld::Of(*world);
    for (std::size_t treeAbove : {std::size_t(0), std::size_t(100000)}) {
        physics.SetTreeAbove(treeAbove);
        const std::vector<Answer> direct = ShortCasts(0);
        // 9 units hold every cast whole; 2 hold only its start, so the index answers.
        for (float reach : {9.0f, 2.0f}) EXPECT_EQ(ShortCasts(reach), direct) << reach;
        const auto hits = std::count_if(direct.begin(), direct.end(),
                                        [](const Answer& a) { return !a.name.empty(); });
        EXPECT_GT(hits, 60);  // of 400 casts, many miss in 8 units
    }
}

TEST_F(QueryPaths, ADeepTreeFindsWhatItsListFinds) {
    // Balls filed in a row make a tree as deep as it is long.
    for (int i = 0; i < 150; ++i)
        Ball("Row" + std::to_string(i), {-30 + 0.4f * i, 6, 30}, 0.1f, 13);
    Steps(1);
    auto& physics = PhysicsWorld::Of(*world);
    auto rays = [] {
        std::vector<Answer> out;
        for (int i = 0; i < 150; i += 7)
            out.push_back(AnswerOf(
                Physics::Raycast({-30 + 0.4f * i, 9, 30}, {0, -1, 0}, 10, LayerMask::Of({13}))));
        return out;
    };
    physics.SetTreeAbove(0);
    const std::vector<Answer> tree = rays();
    physics.SetTreeAbove(100000);
    EXPECT_EQ(tree, rays());
    EXPECT_EQ(tree.front().name, "Row0");
    EXPECT_EQ(tree.back().name, "Row147");
    // Balls leaving the tree move others into their places in the list the leaves point into.
    physics.SetTreeAbove(0);
    for (int i = 0; i < 150; i += 3)
        World::Current()
            .FindByPath("/Row" + std::to_string(i))
            ->GetComponent<Collider>()
            ->SetEnabled(false);
    const std::vector<Answer> thinned = rays();
    physics.SetTreeAbove(100000);
    EXPECT_EQ(thinned, rays());
    EXPECT_EQ(thinned.front().name, "");  // Row0 left, and nothing else lies under it
    EXPECT_EQ(thinned[1].name, "Row7");
}

TEST_F(QueryPaths, BodiesBeyondTheCoarseCellsAndAcrossThemAreFound) {
    // The index counts boxes in 2-unit cells over ±64: beyond, they count in the edge cells.
    Ball("FarEast", {150, 1, 150}, 0.5f, 13);
    Ball("FarWest", {-150, 1, -90}, 0.5f, 13);
    Box("LongWall", {0, 1, 100}, {400, 2, 1}, 13);
    Steps(1);
    struct Case {
        Vector3 from, dir;
        float length;
        const char* hit;
    };
    const Case cases[] = {
        {{150, 5, 150}, {0, -1, 0}, 10, "FarEast"},   // beyond the cells, a short cast
        {{-150, 1, -80}, {0, 0, -1}, 20, "FarWest"},  // beyond, from inside the grid's span
        {{-140, 1, 90}, {0, 0, 1}, 20, "LongWall"},   // a box across every cell
        {{0, 1, 0}, {1, 0, 1}, 300, "LongWall"},      // a cast across many cells
        {{60, 1, 150}, {1, 0, 0}, 200, "FarEast"},    // out of the grid along its path
        {{150, 5, 140}, {0, -1, 0}, 10, ""},          // near the far ball, missing it
    };
    for (const Case& c : cases) {
        auto ray = Physics::Raycast(c.from, c.dir, c.length, LayerMask::Of({13}));
        auto ball = Physics::SphereCast(c.from, 0.2f, c.dir, c.length, LayerMask::Of({13}));
        EXPECT_EQ(AnswerOf(ray).name, c.hit) << c.from.x << ',' << c.from.z;
        EXPECT_EQ(AnswerOf(ball).name, c.hit) << c.from.x << ',' << c.from.z;
    }
}

TEST_F(QueryPaths, TheIndexLosesNoCandidate) {
    std::vector<Answer> rays;
    const std::vector<Answer> all = Answers();
    for (std::size_t i = 0; i < all.size(); i += 4) rays.push_back(all[i]);
    EXPECT_EQ(rays, EveryColliderRays());
}

TEST_F(QueryPaths, TheIndexAndTheExactTestsAnswerAsBulletDoes) {
    auto& physics = PhysicsWorld::Of(*world);
    const std::vector<Answer> ours = Answers();
    physics.SetBulletReference(true);
    const std::vector<Answer> bullet = Answers();
    physics.SetBulletReference(false);
    ASSERT_EQ(ours.size(), bullet.size());
    const std::vector<Query> queries = Queries();
    int agree = 0, hits = 0;
    std::ostringstream differ;
    for (std::size_t i = 0; i < ours.size(); ++i) {
        hits += !bullet[i].name.empty();
        // A cast stops within 1 mm of what it meets, which along a path that grazes a face is
        // 1 mm over the sine of the angle; Bullet's ray casts err by up to a few centimetres.
        const float slant = std::abs(glm::dot(ours[i].normal, glm::normalize(queries[i / 4].dir)));
        const float tolerance = 0.05f + 2e-3f / std::max(slant, 1e-3f);
        const bool same = ours[i].name == bullet[i].name &&
                          std::abs(ours[i].distance - bullet[i].distance) < tolerance &&
                          (ours[i].name.empty() || i % 4 == 3 ||
                           glm::dot(ours[i].normal, bullet[i].normal) > 0.98f);
        if (same)
            ++agree;
        else
            differ << "query " << i / 4 << " kind " << i % 4 << ": " << ours[i].name << '@'
                   << ours[i].distance << " vs " << bullet[i].name << '@' << bullet[i].distance
                   << '\n';
    }
    EXPECT_GT(hits, 250);
    EXPECT_EQ(agree, int(ours.size())) << differ.str();
}

TEST_F(QueryPaths, ALayerChangeMovesTheColliderBetweenTheSets) {
    auto& physics = PhysicsWorld::Of(*world);
    for (std::size_t treeAbove : {std::size_t(0), std::size_t(100000)}) {
        physics.SetTreeAbove(treeAbove);
        GameObject* b = Box("Mover", {40, 1, 40}, {1, 1, 1}, 8);
        Steps(1);
        EXPECT_TRUE(Physics::Raycast({40, 1, 35}, {0, 0, 1}, 10, LayerMask::Of({8})));
        b->layer = 13;
        Steps(1);
        EXPECT_FALSE(Physics::Raycast({40, 1, 35}, {0, 0, 1}, 10, LayerMask::Of({8})));
        EXPECT_TRUE(Physics::Raycast({40, 1, 35}, {0, 0, 1}, 10, LayerMask::Of({13})));
        b->transform().SetPosition({40, 1, 38});
        Steps(1);
        auto moved = Physics::Raycast({40, 1, 35}, {0, 0, 1}, 10, LayerMask::Of({13}));
        ASSERT_TRUE(moved);
        EXPECT_NEAR(moved->distance, 2.5f, 1e-4f);
        b->GetComponent<BoxCollider>()->SetEnabled(false);
        Steps(1);
        EXPECT_FALSE(Physics::Raycast({40, 1, 35}, {0, 0, 1}, 10, LayerMask::Of({13})));
        DestroyImmediate(b);
    }
}

/// Projectiles, a resting pickup and a character crossing them: what each side hears.
class TriggerPaths : public PhysicsTestContext {
protected:
    std::vector<std::string> Run(bool reference) {
        PhysicsWorld::Of(*world).SetBulletReference(reference);
        Box("Wall", {4, 1, 0}, {1, 2, 6}, 12)->AddComponent<ContactSpy>();
        Ball("Pickup", {0, 0.5f, -3}, 0.7f, 14)->AddComponent<ContactSpy>();
        World::Current().FindByPath("/Pickup")->GetComponent<Collider>()->isTrigger = true;
        for (int i = 0; i < 5; ++i)
            Projectile("Shot" + std::to_string(i), {-4, 1, float(i) - 2}, {12, 0, 0}, 9)
                ->AddComponent<ContactSpy>();
        GameObject* hero = Make("Hero");
        hero->layer = 8;
        hero->transform().SetPosition({0, 1, -6});
        hero->AddComponent<CharacterController>();
        hero->AddComponent<ContactSpy>();
        for (int f = 0; f < 300; ++f) {
            hero->GetComponent<CharacterController>()->Move({0, 0, 0.03f});
            Step();
        }
        return ContactSpy::Log();
    }
};

TEST_F(TriggerPaths, TheWorldsOwnPairsGiveTheCallbacksBulletsGive) {
    const std::vector<std::string> bullet = Run(true);
    ASSERT_FALSE(bullet.empty());
    // The same scene again, in a new world.
    world.reset();
    world = std::make_unique<World>();
    ContactSpy::Log().clear();
    const std::vector<std::string> ours = Run(false);
    EXPECT_EQ(ours, bullet);
    EXPECT_THAT(ours, ::testing::Contains("Pickup.Enter(Hero)"));
    EXPECT_THAT(ours, ::testing::Contains("Shot0.Enter(Wall)"));
}

}  // namespace
}  // namespace arena::test
