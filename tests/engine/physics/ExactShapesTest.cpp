// The exact shape tests against two judges: a plain search along the path that asks the distance
// functions alone where the shapes first touch, and Bullet's own answers. Thousands of seeded
// rays, sweeps and overlaps of spheres and capsules against spheres, capsules and boxes of every
// size and turn.
//
// Ours must match the search; they must match Bullet too, to rounding, except where Bullet's
// iterative casts are themselves off: its sweeps now and then run on past the first touch, and
// its ray casts against round shapes stop up to a few centimetres short (and against boxes much
// more, so box rays are judged by the search alone). Where a path only skims
// a shape (a hair thinner it misses, a hair thicker it hits), hit or miss is rounding.

#include "engine/physics/ExactShapes.h"

#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <random>
#include <sstream>

namespace arena::test {
namespace {

using exact::Shape;

constexpr btScalar kTolerance = 2e-3f;
constexpr btScalar kSkim = 3e-3f;
/// How far from the true hit Bullet's ray casts against round shapes may stop.
constexpr btScalar kBulletRayError = 0.05f;

/// A seeded source of shapes and poses.
struct Maker {
    std::mt19937 rng{17};
    btScalar Range(btScalar lo, btScalar hi) {
        return std::uniform_real_distribution<btScalar>(lo, hi)(rng);
    }
    btVector3 Point(btScalar r) { return {Range(-r, r), Range(-r, r), Range(-r, r)}; }
    btQuaternion Turn() { return btQuaternion(Point(1).normalized(), Range(0, SIMD_2_PI)); }
    std::unique_ptr<btConvexShape> Target(int kind) {
        if (kind == 0) return std::make_unique<btSphereShape>(Range(0.1f, 1.5f));
        if (kind == 1) return std::make_unique<btCapsuleShape>(Range(0.1f, 0.8f), Range(0, 2));
        return std::make_unique<btBoxShape>(
            btVector3(Range(0.05f, 3), Range(0.05f, 3), Range(0.05f, 3)));
    }
    std::unique_ptr<btConvexShape> Mover(int kind) {
        if (kind == 0) return std::make_unique<btSphereShape>(Range(0.05f, 0.8f));
        return std::make_unique<btCapsuleShape>(Range(0.1f, 0.6f), Range(0, 1.5f));
    }
};

const char* const kNames[] = {"sphere", "capsule", "box"};

Shape Moved(Shape s, const btVector3& by) {
    s.a += by;
    s.b += by;
    return s;
}
Shape Grown(Shape s, btScalar by) {
    s.radius += by;
    return s;
}

/// Where `mover` moving along `dir` first overlaps `target`, found by stepping along the path
/// and halving the last step: the distance functions' answer, with no ray formula involved.
std::optional<btScalar> FirstTouch(const Shape& mover, const btVector3& dir, btScalar length,
                                   const Shape& target) {
    if (exact::Overlap(mover, target)) return 0;
    const int steps = 600;
    for (int i = 1; i <= steps; ++i) {
        btScalar hi = length * btScalar(i) / steps;
        if (!exact::Overlap(Moved(mover, dir * hi), target)) continue;
        btScalar lo = length * btScalar(i - 1) / steps;
        for (int k = 0; k < 30; ++k) {
            const btScalar mid = (lo + hi) / 2;
            (exact::Overlap(Moved(mover, dir * mid), target) ? hi : lo) = mid;
        }
        return hi;
    }
    return std::nullopt;
}

/// A hit as our sweeps use it: surfaces a shape moves along or away from do not stop it.
std::optional<exact::Hit> Stopping(std::optional<exact::Hit> h, const btVector3& dir) {
    if (h && h->normal.normalized().dot(dir) > -1e-3f) return std::nullopt;
    return h;
}

struct SweepResult final : btCollisionWorld::ConvexResultCallback {
    std::optional<exact::Hit> hit;
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool) override {
        hit = exact::Hit{r.m_hitFraction, r.m_hitNormalLocal.normalized(), r.m_hitPointLocal};
        return m_closestHitFraction = r.m_hitFraction;
    }
};

struct RayResult final : btCollisionWorld::RayResultCallback {
    std::optional<exact::Hit> hit;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool) override {
        hit = exact::Hit{r.m_hitFraction, r.m_hitNormalLocal.normalized(), {0, 0, 0}};
        return m_closestHitFraction = r.m_hitFraction;
    }
};

struct OverlapResult final : btCollisionWorld::ContactResultCallback {
    bool touching = false;
    btScalar addSingleResult(btManifoldPoint& p, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        touching |= p.getDistance() <= 0;
        return 0;
    }
};

/// One path and what each side made of it.
struct Case {
    std::string what;
    std::optional<exact::Hit> ours, bullet;
    std::optional<btScalar> search;  ///< where the search finds ours should hit
    std::optional<btScalar> touch;   ///< where the shapes really touch
    bool skims = false;
};

class ExactShapes : public ::testing::Test {
protected:
    Maker make;
    std::ostringstream failures;
    int hits = 0, bulletOff = 0;

    void Fail(const Case& c, const char* why) {
        failures << c.what << ": " << why << " (ours "
                 << (c.ours ? c.ours->distance : -1) << ", search " << c.search.value_or(-1)
                 << ", Bullet " << (c.bullet ? c.bullet->distance : -1) << ")\n";
    }
    /// Ours against the search: the same hit or miss and the same distance.
    void CheckAgainstSearch(const Case& c) {
        if (c.skims) return;
        if (bool(c.ours) != bool(c.search)) return Fail(c, "hit or miss differs from the search");
        if (c.ours && std::abs(c.ours->distance - *c.search) > kTolerance)
            Fail(c, "distance differs from the search");
    }
    /// Ours against Bullet, allowing Bullet to run on past the touch (counted in bulletOff).
    void CheckAgainstBullet(const Case& c, const btVector3& dir) {
        hits += bool(c.bullet);
        if (c.skims) return;
        if (bool(c.ours) != bool(c.bullet)) return Fail(c, "hit or miss differs from Bullet");
        if (!c.ours) return;
        const btScalar last = std::max(c.ours->distance, c.touch.value_or(0)) + kTolerance;
        const bool pastTouch = c.touch && c.bullet->distance > last;
        const bool near = c.bullet->distance >= c.ours->distance - kTolerance &&
                          c.bullet->distance <= last;
        const bool tangent = std::abs(c.bullet->normal.dot(dir)) < 0.05f;
        const bool sameWay = c.ours->normal.dot(c.bullet->normal) > 0.98f || tangent;
        bulletOff += pastTouch || c.bullet->distance < c.ours->distance - kTolerance;
        if (c.ours->distance > 0 && !pastTouch && !(near && sameWay))
            Fail(c, "distance or normal differs from Bullet");
    }
};

TEST_F(ExactShapes, SweepsAgreeWithTheSearchAndWithBulletsConvexCasts) {
    for (int target = 0; target < 3; ++target)
        for (int mover = 0; mover < 2; ++mover)
            for (int i = 0; i < 1500; ++i) {
                auto shape = make.Target(target);
                auto cast = make.Mover(mover);
                const btTransform pose(make.Turn(), make.Point(0.5f));
                const btTransform from(make.Turn(), make.Point(4));
                // Mostly towards the target, so that most sweeps hit something.
                const btVector3 dir = (make.Point(1.5f) - from.getOrigin()).normalized();
                const btScalar length = make.Range(0.01f, 9);
                btTransform to = from;
                to.setOrigin(from.getOrigin() + dir * length);
                btCollisionObject object;
                object.setCollisionShape(shape.get());
                object.setWorldTransform(pose);
                SweepResult bullet;
                btCollisionWorld::objectQuerySingle(cast.get(), from, to, &object, shape.get(),
                                                    pose, bullet, 0);
                if (bullet.hit) bullet.hit->distance *= length;
                const Shape t = exact::ShapeOf(*shape, pose), m = exact::ShapeOf(*cast, from);
                Case c{std::string(kNames[mover]) + " onto " + kNames[target] + " #" +
                       std::to_string(i)};
                c.ours = Stopping(exact::Sweep(m, dir, length, t), dir);
                c.bullet = Stopping(bullet.hit, dir);
                // A sweep stops where the shapes first come within the contact slop.
                c.search = FirstTouch(Grown(m, exact::kContactSlop), dir, length, t);
                c.touch = FirstTouch(m, dir, length, t);
                c.skims = !Stopping(exact::Sweep(Grown(m, -kSkim), dir, length, t), dir) &&
                          Stopping(exact::Sweep(Grown(m, kSkim), dir, length, t), dir);
                // Only sweeps that get somewhere can be searched; one that stops at once
                // depends on the direction of the contact, which the search does not know.
                const bool atOnce = (c.ours && c.ours->distance == 0) || c.search == 0;
                if (!atOnce) CheckAgainstSearch(c);
                CheckAgainstBullet(c, dir);
            }
    EXPECT_EQ(failures.str(), "");
    EXPECT_GT(hits, 3000);  // the comparison proves little without many hits
    EXPECT_LT(bulletOff, hits / 200);
}

TEST_F(ExactShapes, RaysAgreeWithTheSearchAndWithBulletsRayTests) {
    for (int target = 0; target < 3; ++target)
        for (int i = 0; i < 2000; ++i) {
            auto shape = make.Target(target);
            const btTransform pose(make.Turn(), make.Point(0.5f));
            const btVector3 from = make.Point(5);
            const btVector3 dir = (make.Point(2) - from).normalized();
            const btScalar length = make.Range(0.5f, 12);
            btCollisionObject object;
            object.setCollisionShape(shape.get());
            object.setWorldTransform(pose);
            RayResult bullet;
            btCollisionWorld::rayTestSingle(
                btTransform(btQuaternion::getIdentity(), from),
                btTransform(btQuaternion::getIdentity(), from + dir * length), &object,
                shape.get(), pose, bullet);
            if (bullet.hit) bullet.hit->distance *= length;
            Shape t = exact::ShapeOf(*shape, pose);
            Case c{std::string("ray onto ") + kNames[target] + " #" + std::to_string(i)};
            c.ours = exact::Ray(t, from, dir, length);
            c.bullet = bullet.hit;
            if (t.kind == Shape::Kind::Box) t.radius = 0;  // rays see a box's sharp edges
            const Shape point{Shape::Kind::Sphere, from, from, 0};
            if (!exact::Overlap(point, t)) c.search = FirstTouch(point, dir, length, t);
            c.touch = c.search;
            c.skims = bool(exact::Sweep(Grown(point, kSkim), dir, length, t)) != bool(c.ours) ||
                      (c.ours && c.ours->distance > length - kSkim);
            CheckAgainstSearch(c);
            // Boxes are judged by the search alone: Bullet's ray test loses hits on them and
            // stops short by up to half a metre, which is why rays never asked it about boxes.
            // Against round shapes it is mostly right, and now and then reports a hit well off
            // the surface: those are counted, not failed. From inside it answers either way.
            if (!t.round() || exact::Overlap(point, t)) continue;
            hits += bool(c.bullet);
            const bool agree = bool(c.ours) == bool(c.bullet) &&
                               (!c.ours || std::abs(c.ours->distance - c.bullet->distance) <
                                               kBulletRayError);
            bulletOff += !agree && !c.skims;
        }
    EXPECT_EQ(failures.str(), "");
    EXPECT_GT(hits, 400);
    EXPECT_LT(bulletOff, hits / 50);
}

TEST_F(ExactShapes, OverlapsAgreeWithBulletsContactTests) {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher(&config);
    btDbvtBroadphase broadphase;
    btCollisionWorld world(&dispatcher, &broadphase, &config);
    int touching = 0;
    for (int target = 0; target < 3; ++target)
        for (int probe = 0; probe < 2; ++probe)
            for (int i = 0; i < 1500; ++i) {
                auto shape = make.Target(target);
                auto other = make.Mover(probe);
                const btTransform pose(make.Turn(), make.Point(0.5f));
                const btTransform at(make.Turn(), make.Point(3));
                btCollisionObject a, b;
                a.setCollisionShape(other.get());
                a.setWorldTransform(at);
                b.setCollisionShape(shape.get());
                b.setWorldTransform(pose);
                OverlapResult bullet;
                world.contactPairTest(&a, &b, bullet);
                const Shape m = exact::ShapeOf(*other, at), t = exact::ShapeOf(*shape, pose);
                const bool skims =
                    !exact::Overlap(Grown(m, -kSkim), t) && exact::Overlap(Grown(m, kSkim), t);
                touching += bullet.touching;
                if (exact::Overlap(m, t) != bullet.touching && !skims)
                    failures << kNames[probe] << " with " << kNames[target] << " #" << i << '\n';
            }
    EXPECT_EQ(failures.str(), "");
    EXPECT_GT(touching, 800);
}

}  // namespace
}  // namespace arena::test
