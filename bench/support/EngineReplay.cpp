/*
 * Plays a recording of bodies, physics steps and queries through PhysicsWorld and counts the
 * answers that differ from the recorded ones. The constructor makes a switched-off stand for the
 * bodies that will appear, then Restart puts the starting ones in place. From there the caller
 * alternates Frame and BetweenFrames until done(), because only BetweenFrames moves on to the next
 * recorded frame. Both pass their events in order to Apply, which changes a body, steps the world
 * or asks a question.
 */
#include "bench/support/EngineReplay.h"

#include "engine/core/Core.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ColliderBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <cmath>

namespace arena::bench {
namespace {

using Kind = exact::Shape::Kind;

// Allowed gap between two hit distances: a hit recorded at 4.000 matches one at 4.004 but not one
// at 4.006.
constexpr btScalar kSameDistance = 5e-3f;

/// A bare collider of the recorded kind on `g`; null for shapes the level does not have.
Collider* MakeCollider(GameObject& g, Kind kind) {
    switch (kind) {
        case Kind::Sphere:
            return g.AddComponent<SphereCollider>();
        case Kind::Capsule:
            return g.AddComponent<CapsuleCollider>();
        case Kind::Box:
            return g.AddComponent<BoxCollider>();
        default:
            return nullptr;
    }
}

/// Gives `c` the recorded shape's sizes.
void Shape(Collider& c, const RecordedShape& s) {
    if (auto* ball = dynamic_cast<SphereCollider*>(&c)) ball->radius = s.size.x();
    // The recording holds a box's half sizes and the collider takes full ones: 0.5 becomes 1.
    if (auto* box = dynamic_cast<BoxCollider*>(&c)) box->size = FromBt(s.size) * 2.0f;
    if (auto* capsule = dynamic_cast<CapsuleCollider*>(&c)) {
        capsule->radius = s.size.x();
        // The height counts both caps, while size.y is half the straight part: radius 0.5 and y
        // 0.5 give 2 * (0.5 + 0.5) = 2.
        capsule->height = 2 * (s.size.y() + s.size.x());
        capsule->direction = CapsuleDirection(int(s.size.z()));
    }
}

/// The Transform pose that gives `collider` the recorded Bullet pose.
void Pose(Collider& collider, const btTransform& pose) {
    // The recorded rotation is the transform's times the collider's own shape rotation, so the
    // latter is undone on the right.
    const Quaternion r = FromBt(pose.getRotation()) * glm::inverse(collider.ShapeRotation());
    collider.transform().SetPositionAndRotation(FromBt(pose.getOrigin()), r);
}

}  // namespace

EngineReplay::EngineReplay(const QueryRecorder& recording)
    : recording_(recording), world_(std::make_unique<World>()) {
    physics_ = &PhysicsWorld::Of(*world_);
    for (const RecordedBody& b : recording_.start) Make(b);
    for (const RecordedFrame& f : recording_.frames)
        for (const auto* events : {&f.during, &f.after})
            for (const RecordedEvent& e : *events)
                if (e.kind == RecordedEvent::Kind::Add) Make(e.body);
    Restart();
}

EngineReplay::~EngineReplay() = default;

void EngineReplay::Make(const RecordedBody& b) {
    // A body can be added more than once; its first record fixes the collider kind and whether it
    // has a rigid body, and Add refreshes the rest.
    if (stands_.count(b.serial)) return;
    GameObject* g = world_->CreateGameObject("Body");
    Stand& s = stands_[b.serial];
    s.collider = MakeCollider(*g, b.shape.kind);
    // The stand stays in the map with a null collider, so Add passes over this body and it never
    // goes live.
    if (!s.collider) return;
    s.collider->SetEnabled(false);
    if (!b.fixed) {
        auto* rb = g->AddComponent<Rigidbody>();
        rb->isKinematic = true;
        rb->SetEnabled(false);
        s.rigidbody = rb;
    }
    recorded_[s.collider->Id().serial] = b.serial;
}

void EngineReplay::Restart() {
    // Remove switches a stand off but erases nothing, so the loop over the map stays valid. The
    // query and answer counts run on across restarts.
    for (auto& [serial, s] : stands_)
        if (s.live) Remove(serial);
    for (const RecordedBody& b : recording_.start) Add(b);
    physics_->SyncTransforms();
    next_ = 0;
}

bool EngineReplay::Frame() {
    bool stepped = false;
    for (const RecordedEvent& e : recording_.frames[next_].during) {
        stepped |= e.kind == RecordedEvent::Kind::Step;
        Apply(e);
    }
    return stepped;
}

void EngineReplay::BetweenFrames() {
    for (const RecordedEvent& e : recording_.frames[next_].after) Apply(e);
    ++next_;
}

void EngineReplay::Apply(const RecordedEvent& e) {
    switch (e.kind) {
        case RecordedEvent::Kind::Add:
            return Add(e.body);
        case RecordedEvent::Kind::Move:
            return Move(e.body.serial, e.body.pose);
        case RecordedEvent::Kind::Remove:
            return Remove(e.body.serial);
        case RecordedEvent::Kind::Query:
            return Ask(e.query);
        case RecordedEvent::Kind::Step:
            return physics_->FixedStep();
    }
}

// ---- bodies -------------------------------------------------------------------------------

void EngineReplay::Add(const RecordedBody& b) {
    Stand& s = stands_[b.serial];
    if (!s.collider) return;
    // All of this is set before the collider is switched on, so it comes on with the recorded
    // layer, sizes and pose, not those of its last use.
    s.collider->gameObject().layer = b.layer;
    s.collider->isTrigger = b.trigger;
    Shape(*s.collider, b.shape);
    Pose(*s.collider, b.pose);
    if (s.rigidbody) s.rigidbody->SetEnabled(true);
    s.collider->SetEnabled(true);
    physics_->SyncOne(*s.collider);
    s.live = true;
}

void EngineReplay::Move(std::uint32_t serial, const btTransform& pose) {
    auto it = stands_.find(serial);
    if (it == stands_.end() || !it->second.live) return;
    Pose(*it->second.collider, pose);
    physics_->SyncOne(*it->second.collider);
}

void EngineReplay::Remove(std::uint32_t serial) {
    auto it = stands_.find(serial);
    if (it == stands_.end() || !it->second.live) return;
    it->second.collider->SetEnabled(false);
    if (it->second.rigidbody) it->second.rigidbody->SetEnabled(false);
    it->second.live = false;
}

// ---- questions ----------------------------------------------------------------------------

std::uint32_t EngineReplay::RecordedSerial(const Collider* c) const {
    // Zero stands for no body: a miss, or a collider that is not one of the stands.
    if (!c) return 0;
    auto it = recorded_.find(c->Id().serial);
    return it == recorded_.end() ? 0 : it->second;
}

void EngineReplay::Ask(const RecordedQuery& q) {
    if (!(kinds_ & QueryBit(q.kind))) return;
    ++queries_;
    QueryFilter filter{
        LayerMask(q.mask),
        q.triggers ? QueryTriggerInteraction::Collide : QueryTriggerInteraction::Ignore, nullptr};
    // The recording names the body to skip by its serial; the filter needs the Bullet object of
    // the stand, and stays without one if that stand is not live.
    if (auto it = stands_.find(q.skip); it != stands_.end() && it->second.live)
        filter.skip = it->second.collider->body()->object.get();
    const Vector3 from = FromBt(q.from.getOrigin()), dir = FromBt(q.direction);
    std::optional<RaycastHit> hit;
    switch (q.kind) {
        case RecordedQuery::Kind::Ray:
            hit = physics_->Raycast(from, dir, q.length, filter);
            break;
        case RecordedQuery::Kind::Sweep: {
            // A cast's shape is made for it, as the game's casts make theirs.
            const btScalar r = q.shape.size.x();
            if (q.shape.kind == Kind::Sphere) {
                btSphereShape ball(r);
                hit = physics_->Sweep(ball, from, FromBt(q.from.getRotation()), dir, q.length,
                                      filter);
            } else {
                // Bullet takes the straight part without the caps, so a y of 0.5 gives 1 whatever
                // the radius.
                btCapsuleShape capsule(r, 2 * q.shape.size.y());
                hit = physics_->Sweep(capsule, from, FromBt(q.from.getRotation()), dir, q.length,
                                      filter);
            }
            break;
        }
        case RecordedQuery::Kind::Overlap: {
            // For an overlap the recorded answer is a count, not a serial, so different bodies in
            // equal number still match.
            const auto found = physics_->OverlapSphere(from, q.shape.size.x(), filter);
            return Check(found.size() == q.answer);
        }
    }
    const std::uint32_t answer = hit ? RecordedSerial(hit->collider) : 0;
    // A miss gives 0 and matches a recorded 0; a hit must agree in distance as well as in body.
    Check(answer == q.answer && (!hit || std::abs(hit->distance - q.distance) <= kSameDistance));
}

void EngineReplay::Check(bool same) {
    ++answers_;
    mismatches_ += !same;
    seen_ += same;
}

}  // namespace arena::bench
