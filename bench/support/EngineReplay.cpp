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

constexpr btScalar kSameDistance = 5e-3f;

/// A bare collider of the recorded shape on `g`; null for shapes the level does not have.
Collider* MakeCollider(GameObject& g, const RecordedShape& s) {
    switch (s.kind) {
        case Kind::Sphere: {
            auto* c = g.AddComponent<SphereCollider>();
            c->radius = s.size.x();
            return c;
        }
        case Kind::Capsule: {
            auto* c = g.AddComponent<CapsuleCollider>();
            c->radius = s.size.x();
            c->height = 2 * (s.size.y() + s.size.x());
            c->direction = CapsuleDirection(int(s.size.z()));
            return c;
        }
        case Kind::Box: {
            auto* c = g.AddComponent<BoxCollider>();
            c->size = FromBt(s.size) * 2.0f;
            return c;
        }
        default:
            return nullptr;
    }
}

/// The Transform pose that gives `collider` the recorded Bullet pose.
void Pose(Collider& collider, const btTransform& pose) {
    const Quaternion r = FromBt(pose.getRotation()) * glm::inverse(collider.ShapeRotation());
    collider.transform().SetPositionAndRotation(FromBt(pose.getOrigin()), r);
}

}  // namespace

EngineReplay::EngineReplay(const QueryRecorder& recording)
    : recording_(recording), world_(std::make_unique<World>()) {
    physics_ = &PhysicsWorld::Of(*world_);
    Restart();
}

EngineReplay::~EngineReplay() = default;

void EngineReplay::Restart() {
    for (auto& [serial, c] : colliders_) world_->DestroyImmediate(&c->gameObject());
    colliders_.clear();
    recorded_.clear();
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
    GameObject* g = world_->CreateGameObject("Body");
    g->layer = b.layer;
    Collider* c = MakeCollider(*g, b.shape);
    if (!c) return world_->DestroyImmediate(g);
    c->isTrigger = b.trigger;
    if (!b.fixed) g->AddComponent<Rigidbody>()->isKinematic = true;
    Pose(*c, b.pose);
    physics_->SyncOne(*c);
    colliders_[b.serial] = c;
    recorded_[c->Id().serial] = b.serial;
}

void EngineReplay::Move(std::uint32_t serial, const btTransform& pose) {
    auto it = colliders_.find(serial);
    if (it == colliders_.end()) return;
    Pose(*it->second, pose);
    physics_->SyncOne(*it->second);
}

void EngineReplay::Remove(std::uint32_t serial) {
    auto it = colliders_.find(serial);
    if (it == colliders_.end()) return;
    recorded_.erase(it->second->Id().serial);
    world_->DestroyImmediate(&it->second->gameObject());
    colliders_.erase(it);
}

// ---- questions ----------------------------------------------------------------------------

std::uint32_t EngineReplay::RecordedSerial(const Collider* c) const {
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
    if (auto it = colliders_.find(q.skip); it != colliders_.end())
        filter.skip = it->second->body()->object.get();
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
                btCapsuleShape capsule(r, 2 * q.shape.size.y());
                hit = physics_->Sweep(capsule, from, FromBt(q.from.getRotation()), dir, q.length,
                                      filter);
            }
            break;
        }
        case RecordedQuery::Kind::Overlap: {
            const auto found = physics_->OverlapSphere(from, q.shape.size.x(), filter);
            return Check(found.size() == q.answer);
        }
    }
    const std::uint32_t answer = hit ? RecordedSerial(hit->collider) : 0;
    Check(answer == q.answer && (!hit || std::abs(hit->distance - q.distance) <= kSameDistance));
}

void EngineReplay::Check(bool same) {
    ++answers_;
    mismatches_ += !same;
    seen_ += same;
}

}  // namespace arena::bench
