// The query recorder: what a world held when it was attached, then frame by frame the bodies
// that came, moved and went, each query with the answer the game got, and each step; nothing
// once it is detached.

#include "engine/physics/QueryRecorder.h"
#include "tests/support/PhysicsTestContext.h"

#include <algorithm>

namespace arena::test {
namespace {

using Kind = RecordedEvent::Kind;

/// Asks one ray and one sphere overlap every frame, as a sentry would.
class Sentry : public Component {
public:
    std::optional<RaycastHit> lastRay;
    std::size_t lastOverlap = 0;
    void Update() override {
        lastRay = Physics::Raycast({0, 1, -5}, {0, 0, 1}, 20);
        lastOverlap = Physics::OverlapSphere({0, 1, 0}, 3).size();
    }
};

class QueryRecording : public PhysicsTestContext {
protected:
    void SetUp() override {
        wall = Box("Wall", {0, 1, 4}, {4, 2, 1});
        shot = Projectile("Shot", {0, 1, 0}, {0, 0, 6});
        sentry = Make("Sentry")->AddComponent<Sentry>();
        Steps(1);
    }
    static std::size_t Count(const QueryRecorder& r, Kind kind) {
        std::size_t n = 0;
        for (const RecordedFrame& f : r.frames)
            for (const auto* list : {&f.during, &f.after})
                n += std::count_if(list->begin(), list->end(),
                                   [&](const RecordedEvent& e) { return e.kind == kind; });
        return n;
    }
    GameObject* wall = nullptr;
    GameObject* shot = nullptr;
    Sentry* sentry = nullptr;
};

TEST_F(QueryRecording, RecordsTheBodiesHeldThenEveryQueryMoveAndStep) {
    auto& physics = PhysicsWorld::Of(*world);
    QueryRecorder recorder;
    physics.SetRecorder(&recorder);
    ASSERT_EQ(recorder.start.size(), 2u);
    EXPECT_EQ(recorder.start[0].serial, wall->GetComponent<Collider>()->Id().serial);
    EXPECT_EQ(recorder.start[0].shape.kind, exact::Shape::Kind::Box);
    EXPECT_TRUE(recorder.start[0].fixed);
    EXPECT_TRUE(recorder.start[1].trigger);
    EXPECT_FALSE(recorder.start[1].fixed);

    Steps(2);
    EXPECT_EQ(Count(recorder, Kind::Step), 2u);
    EXPECT_EQ(Count(recorder, Kind::Query), 2 * recorder.frames.size());
    EXPECT_GE(Count(recorder, Kind::Move), 2u);  // the shot, at each step
    // The answers are the ones the game got.
    const RecordedEvent* ray = nullptr;
    const RecordedEvent* overlap = nullptr;
    for (const RecordedEvent& e : recorder.frames.back().during) {
        if (e.kind != Kind::Query) continue;
        (e.query.kind == RecordedQuery::Kind::Ray ? ray : overlap) = &e;
    }
    ASSERT_TRUE(ray && overlap && sentry->lastRay);
    EXPECT_EQ(ray->query.answer, sentry->lastRay->collider->Id().serial);
    EXPECT_FLOAT_EQ(ray->query.distance, sentry->lastRay->distance);
    EXPECT_EQ(overlap->query.answer, sentry->lastOverlap);

    physics.SetRecorder(nullptr);
    const std::size_t frames = recorder.frames.size();
    Steps(1);
    EXPECT_EQ(recorder.frames.size(), frames);
}

TEST_F(QueryRecording, WhatHappensBetweenFramesIsKeptApart) {
    auto& physics = PhysicsWorld::Of(*world);
    QueryRecorder recorder;
    physics.SetRecorder(&recorder);
    Step();
    GameObject* late = Ball("Late", {5, 1, 5}, 0.5f);
    Step();
    DestroyImmediate(late);
    physics.SetRecorder(nullptr);
    ASSERT_EQ(recorder.frames.size(), 2u);
    const auto& between = recorder.frames[0].after;
    ASSERT_FALSE(between.empty());
    EXPECT_EQ(between.front().kind, Kind::Add);
    EXPECT_EQ(between.front().body.shape.kind, exact::Shape::Kind::Sphere);
    EXPECT_FLOAT_EQ(between.front().body.shape.size.x(), 0.5f);
    EXPECT_EQ(recorder.frames[1].after.back().kind, Kind::Remove);
}

}  // namespace
}  // namespace arena::test
