// The raw twin of the peak scene: the same bodies, queries and trigger bookkeeping written
// directly against Bullet, with no engine in between. It is the limit our layer is held to.

#include "bench/support/FrameStats.h"
#include "bench/support/PeakScene.h"
#include "bench/support/RawBullet.h"
#include "engine/content/ProjectSettings.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace arena::bench {
namespace {

using namespace peak;
using namespace raw;

struct RawScene {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    LayerFilter filter;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<btRigidBody*> characters, shots;
    std::vector<Vector3> shotAt;
    std::vector<float> shotVx;
    std::vector<std::uint64_t> overlaps;  // trigger pairs of the last step, sorted
    btSphereShape detect{kDetectRadius};
    btCollisionObject probe;
    std::size_t events = 0, seen = 0;
    double time = 0, fixed = 0;

    RawScene() {
        filter.matrix = ProjectSettings::Current().collisionMatrix;
        broadphase.m_deferedcollide = true;
        world.getPairCache()->setOverlapFilterCallback(&filter);
        world.setForceUpdateAllAabbs(false);
        probe.setCollisionShape(&detect);
        for (int i = 0; i < kWalls; ++i)
            Add(new btBoxShape(ToBt(WallSize(i) * 0.5f)), WallCentre(i), kWallLayer, 0);
        for (int i = 0; i < kCharacters; ++i)
            characters.push_back(Add(new btCapsuleShape(0.5f, 1),
                                     CharacterFeet(i) + Vector3(0, 1, 0), kEnemyLayer,
                                     btCollisionObject::CF_KINEMATIC_OBJECT));
        for (int i = 0; i < kProjectiles; ++i) {
            shots.push_back(Add(new btSphereShape(kShotRadius), ShotStart(i), kShotLayer,
                                btCollisionObject::CF_KINEMATIC_OBJECT |
                                    btCollisionObject::CF_NO_CONTACT_RESPONSE));
            shotAt.push_back(ShotStart(i));
            shotVx.push_back(ShotSpeed(i));
        }
    }
    static btVector3 ToBt(const Vector3& v) { return {v.x, v.y, v.z}; }

    btRigidBody* Add(btCollisionShape* shape, const Vector3& at, int layer, int flags) {
        shapes.emplace_back(shape);
        btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, shape);
        auto body = std::make_unique<btRigidBody>(info);
        body->setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(at)));
        body->setCollisionFlags(body->getCollisionFlags() | flags);
        if (flags & btCollisionObject::CF_KINEMATIC_OBJECT)
            body->setActivationState(DISABLE_DEACTIVATION);
        body->setUserIndex(layer);
        world.addRigidBody(body.get(), 1, -1);
        bodies.push_back(std::move(body));
        return bodies.back().get();
    }

    /// One frame: shots advance, every character looks around, and a step when one is due.
    bool Frame() {
        time += kFrame;
        for (std::size_t i = 0; i < shots.size(); ++i)
            AdvanceShot(shotAt[i], shotVx[i], float(kFrame));
        for (btRigidBody* c : characters) Sense(c->getWorldTransform().getOrigin());
        if (fixed + kStep > time + 1e-9) return false;
        fixed += kStep;
        Step();
        return true;
    }
    void Sense(const btVector3& p) {
        probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), p));
        MaskedOverlap o;
        o.mask = (1u << kEnemyLayer) | (1u << kPlayerLayer);
        o.probe = &probe;
        world.contactTest(&probe, o);
        std::sort(o.found.begin(), o.found.end());
        seen += std::size_t(std::unique(o.found.begin(), o.found.end()) - o.found.begin());
        btVector3 to = p + btVector3(1, 0, 0.3f).normalized() * kSightRange;
        MaskedRay r(p, to, (1u << kWallLayer) | (1u << kPlayerLayer));
        world.rayTest(p, to, r);
        seen += r.hasHit();
    }
    void Step() {
        for (std::size_t i = 0; i < shots.size(); ++i) {
            shots[i]->setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(shotAt[i])));
            world.updateSingleAabb(shots[i]);
        }
        world.stepSimulation(kStep, 0);
        Triggers();
    }
    void Triggers() {
        events += TriggerChanges(dispatcher, overlaps, true);
        events += overlaps.size();  // the stays, as the tracker reports them too
    }
};

void BM_PeakFrame_RawBullet(benchmark::State& state) {
    RawScene scene;
    for (int i = 0; i < 60; ++i) scene.Frame();
    FrameStats stats;
    for (auto _ : state) {
        auto t0 = FrameStats::Clock::now();
        bool stepped = scene.Frame();
        stats.Add(FrameStats::Clock::now() - t0, stepped);
    }
    benchmark::DoNotOptimize(scene.seen + scene.events);
    stats.Report(state);
}
BENCHMARK(BM_PeakFrame_RawBullet)->Unit(benchmark::kMillisecond)->Iterations(3000);

}  // namespace
}  // namespace arena::bench
