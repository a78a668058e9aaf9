#pragma once
// The raw twin of a level: the Bullet bodies a running level holds, copied into a Bullet world
// of its own (shapes shared, poses, layers, flags), and the mix of Bullet queries the level's
// frames made, asked again with no game or engine layer in between. Each frame moves the
// characters toward the player and the projectiles along their flight and asks per character
// its share of capsule sweeps, ground rays and detection overlaps, per projectile one sphere
// sweep; a physics step every 1/50 s with the trigger bookkeeping. The level's world must stay
// alive, and unstepped, while the twin runs: the shapes are its.

#include "bench/support/LevelPeak.h"
#include "bench/support/RawBullet.h"
#include "engine/content/ProjectSettings.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/ColliderBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/characters/CharacterMovement.h"
#include "game/projectiles/Projectile.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace arena::bench::raw {

using level_peak::kField;
using level_peak::kFrame;

/// How close the twin's walkers come to the player, world units.
inline constexpr btScalar kStopDistance = 2.5f;

inline btVector3 ToBt(const Vector3& v) {
    return {v.x, v.y, v.z};
}

/// Queries per frame the game made, by kind.
struct QueryMix {
    double rays = 0, overlaps = 0, sweeps = 0;
};

/// The queries per frame `world` made between two readings of its counts.
inline QueryMix MixBetween(const PhysicsWorld::QueryCounts& a, const PhysicsWorld::QueryCounts& b,
                           double frames) {
    return {double(b.rays - a.rays) / frames, double(b.overlaps - a.overlaps) / frames,
            double(b.sweeps - a.sweeps) / frames};
}

struct Mover {
    btRigidBody* body;
    btConvexShape* shape;
    btVector3 velocity;  ///< projectiles: their flight; characters: speed in x, 0, 0
    std::uint32_t mask;
};

class RawLevel {
public:
    RawLevel(World& world, QueryMix mix) {
        filter_.matrix = ProjectSettings::Current().collisionMatrix;
        broadphase_.m_deferedcollide = true;
        world_.getPairCache()->setOverlapFilterCallback(&filter_);
        world_.setForceUpdateAllAabbs(false);
        probe_.setCollisionShape(&detect_);
        for (Collider* c : world.FindSystem<PhysicsWorld>()->colliders()) Copy(*c);
        const double perCharacter = characters_.empty() ? 0 : 1.0 / double(characters_.size());
        sweepsPerCharacter_ = (mix.sweeps - double(shots_.size())) * perCharacter;
        raysPerCharacter_ = mix.rays * perCharacter;
        overlapsPerCharacter_ = mix.overlaps * perCharacter;
    }
    std::size_t characters() const { return characters_.size(); }
    std::size_t shots() const { return shots_.size(); }

    bool Frame() {
        time_ += kFrame;
        for (Mover& s : shots_) Fly(s);
        for (Mover& c : characters_) Walk(c);
        if (fixed_ + 0.02 > time_ + 1e-9) return false;
        fixed_ += 0.02;
        // Every walker and projectile moves every frame: all their boxes are out of date.
        for (const auto* movers : {&characters_, &shots_})
            for (const Mover& m : *movers) world_.updateSingleAabb(m.body);
        world_.stepSimulation(0.02f, 0);
        Triggers();
        return true;
    }
    std::size_t seen = 0;

private:
    std::uint32_t MaskOf(int layer) const { return filter_.matrix[std::size_t(layer & 31)]; }

    void Copy(Collider& c) {
        ColliderBody* b = c.body();
        if (!b || !b->object) return;
        auto body = std::make_unique<btRigidBody>(
            btRigidBody::btRigidBodyConstructionInfo(0, nullptr, b->shape.get()));
        body->setWorldTransform(b->object->getWorldTransform());
        body->setCollisionFlags(b->object->getCollisionFlags());
        body->setUserIndex(b->layer);
        body->setActivationState(DISABLE_DEACTIVATION);
        world_.addRigidBody(body.get(), 1, -1);
        auto* convex = dynamic_cast<btConvexShape*>(b->shape.get());
        if (convex && dynamic_cast<CharacterController*>(&c)) {
            auto* m = c.GetComponent<game::CharacterMovement>();
            const float speed = m ? m->movementSpeed : 5;
            characters_.push_back({body.get(), convex, {speed, 0, 0}, MaskOf(b->layer)});
            if (c.gameObject().CompareTag("Player")) player_ = body.get();
        } else if (auto* p = c.GetComponent<game::Projectile>(); p && convex) {
            const Vector3 v = p->direction * p->speed;
            shots_.push_back({body.get(), convex, ToBt(v), p->targetLayerMask.value});
        }
        bodies_.push_back(std::move(body));
    }

    void Fly(Mover& s) {
        btTransform from = s.body->getWorldTransform(), to = from;
        to.setOrigin(from.getOrigin() + s.velocity * btScalar(kFrame));
        Sweep(s, from, to);
        // Keep the flight inside the field, as the game keeps 300 projectiles alive.
        btVector3 o = to.getOrigin();
        if (std::abs(o.x()) > kField || std::abs(o.z()) > kField) o = -o * 0.9f;
        to.setOrigin({o.x(), from.getOrigin().y(), o.z()});
        s.body->setWorldTransform(to);
    }

    void Walk(Mover& c) {
        const btVector3 at = c.body->getWorldTransform().getOrigin();
        btVector3 toPlayer =
            player_ ? player_->getWorldTransform().getOrigin() - at : btVector3(0, 0, 0);
        toPlayer.setY(0);
        // Walkers stop short of the player, as the enemies stop at their attack distance: a
        // capsule pressed against another would start every sweep inside it.
        const btVector3 step = toPlayer.length2() > kStopDistance * kStopDistance
                                   ? toPlayer.normalized() * c.velocity.x() * btScalar(kFrame)
                                   : btVector3(0, 0, 0);
        btScalar travel = 1;
        int n = 0;
        for (sweepDebt_ += sweepsPerCharacter_; sweepDebt_ >= 1; sweepDebt_ -= 1, ++n) {
            btTransform from = c.body->getWorldTransform(), to = from;
            // The first sweep goes along the walk, the others probe the ground, as a move does;
            // a walk that meets something stops short of it, so no sweep starts inside a body.
            const bool along = n == 0 && step.length2() > 0;
            to.setOrigin(from.getOrigin() + (along ? step : btVector3(0, -0.03f, 0)));
            const btScalar hit = Sweep(c, from, to);
            if (along && hit < 1) travel = std::max<btScalar>(0, hit - 0.05f);
        }
        for (rayDebt_ += raysPerCharacter_; rayDebt_ >= 1; rayDebt_ -= 1) {
            MaskedRay r(at, at - btVector3(0, 1.2f, 0), c.mask);
            world_.rayTest(r.m_rayFromWorld, r.m_rayToWorld, r);
            seen += r.hasHit();
        }
        for (overlapDebt_ += overlapsPerCharacter_; overlapDebt_ >= 1; overlapDebt_ -= 1) Sense(at);
        btTransform t = c.body->getWorldTransform();
        t.setOrigin(at + step * travel);
        c.body->setWorldTransform(t);
    }

    /// The fraction of the way the shape got, 1 when nothing was in the way.
    btScalar Sweep(const Mover& m, const btTransform& from, const btTransform& to) {
        if ((from.getOrigin() - to.getOrigin()).length2() < 1e-12f) return 1;
        MaskedSweep cb(from.getOrigin(), to.getOrigin(), m.mask);
        cb.m_me = m.body;
        world_.convexSweepTest(m.shape, from, to, cb, 0);
        seen += cb.hasHit();
        return cb.hasHit() ? cb.m_closestHitFraction : 1;
    }
    void Sense(const btVector3& p) {
        probe_.setWorldTransform(btTransform(btQuaternion::getIdentity(), p));
        MaskedOverlap o;
        o.mask = 1u << 8;  // the player's layer
        o.probe = &probe_;
        world_.contactTest(&probe_, o);
        std::sort(o.found.begin(), o.found.end());
        seen += std::size_t(std::unique(o.found.begin(), o.found.end()) - o.found.begin());
    }
    void Triggers() { seen += TriggerChanges(dispatcher_, overlaps_, false); }

    btDefaultCollisionConfiguration config_;
    btCollisionDispatcher dispatcher_{&config_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &config_};
    LayerFilter filter_;
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
    std::vector<Mover> characters_, shots_;
    btRigidBody* player_ = nullptr;
    btSphereShape detect_{20};
    btCollisionObject probe_;
    std::vector<std::uint64_t> overlaps_;
    double sweepsPerCharacter_ = 0, raysPerCharacter_ = 0, overlapsPerCharacter_ = 0;
    double sweepDebt_ = 0, rayDebt_ = 0, overlapDebt_ = 0;
    double time_ = 0, fixed_ = 0;
};

}  // namespace arena::bench::raw
