// PhysicsWorld: membership and the fixed step. Queries are in PhysicsQueries.cpp.

#include "engine/physics/PhysicsWorld.h"

#include "engine/content/ProjectSettings.h"
#include "engine/core/Log.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/PhysicsBackend.h"
#include "engine/physics/QueryRecorder.h"
#include "engine/physics/Rigidbody.h"

#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include <algorithm>
#include <cassert>

#include <cmath>

namespace arena {
namespace {

// Combined bounciness and friction of two colliders: their average, so a bouncy ball bounces
// off a plain floor (Bullet's own product would make any floor of 0 kill every bounce).
btScalar Average(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getRestitution() + b->getRestitution()) * btScalar(0.5);
}
btScalar AverageFriction(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getFriction() + b->getFriction()) * btScalar(0.5);
}

}  // namespace

bool LayerPairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    auto* a = BodyOf(static_cast<btCollisionObject*>(p0->m_clientObject));
    auto* b = BodyOf(static_cast<btCollisionObject*>(p1->m_clientObject));
    if (!a || !b) return true;  // query objects
    if (a->kind == BodyKind::Static && b->kind == BodyKind::Static) return false;
    if (!a->trigger && !b->trigger && a->kind != BodyKind::Dynamic && b->kind != BodyKind::Dynamic)
        return false;
    return world_.LayersCollide(a->layer, b->layer);
}

PhysicsBackend::PhysicsBackend(const PhysicsWorld& owner) : filter(owner) {
    // Pairs are found while the tree is walked each step rather than on every move: much
    // cheaper with hundreds of moving projectiles.
    broadphase.m_deferedcollide = true;
    world.getPairCache()->setOverlapFilterCallback(&filter);
    world.setGravity(btVector3(0, -9.81f, 0));
    // Static colliders are refreshed by hand when they move.
    world.setForceUpdateAllAabbs(false);
    if (liveBackends_++ == 0) {
        gCalculateCombinedRestitutionCallback = &Average;
        gCalculateCombinedFrictionCallback = &AverageFriction;
    }
}

PhysicsBackend::~PhysicsBackend() {
    if (--liveBackends_ == 0) {
        gCalculateCombinedRestitutionCallback = &btManifoldResult::calculateCombinedRestitution;
        gCalculateCombinedFrictionCallback = &btManifoldResult::calculateCombinedFriction;
    }
}

PhysicsWorld::PhysicsWorld() : backend_(std::make_unique<PhysicsBackend>(*this)) {
    matrix_ = ProjectSettings::Current().collisionMatrix;
}

PhysicsWorld::~PhysicsWorld() {
    for (FixedJoint* j : joints_) j->Release();
    for (Collider* c : colliders_)
        if (c) c->body_.reset();
}

PhysicsWorld& PhysicsWorld::Of(World& world) {
    // Queries ask this many times a frame; finding a system is an index into the world's list.
    if (PhysicsWorld* p = world.FindSystem<PhysicsWorld>()) return *p;
    return world.AddSystem<PhysicsWorld>();
}

btDiscreteDynamicsWorld& PhysicsWorld::bullet() {
    return backend_->world;
}

Vector3 PhysicsWorld::gravity() const {
    return FromBt(backend_->world.getGravity());
}

void PhysicsWorld::SetGravity(const Vector3& g) {
    backend_->world.setGravity(ToBt(g));
}

// ---- membership -------------------------------------------------------------------------

void PhysicsWorld::Add(Collider& c) {
    if (c.body_) return;
    MarkDirty(c.gameObject());  // which collider carries the object's body may change
    c.body_ = std::make_unique<ColliderBody>(c, *this);
    Rebuild(c);
    c.body_->colliderSlot = std::uint32_t(colliders_.size());
    colliders_.push_back(&c);
    recent_.push_back(c.Id());
}

void PhysicsWorld::Remove(Collider& c) {
    if (!c.body_) return;
    contacts_.Forget(c);
    if (!c.body_) return;  // an exit callback switched it off already
    for (FixedJoint* j : joints_)
        if (j->Uses(c.body_->object.get())) j->Release();
    Extract(*c.body_);
    std::erase(carriers_, c.body_.get());
    colliders_[c.body_->colliderSlot] = nullptr;
    ++gaps_;
    Hold(*c.body_, nullptr);
    c.body_.reset();
    MarkDirty(c.gameObject());
}

void PhysicsWorld::Add(Rigidbody& b) {
    if (!b.bodySlot_) {
        bodies_.push_back(&b);
        b.bodySlot_ = std::uint32_t(bodies_.size());
    }
    MarkDirty(b.gameObject());
}

void PhysicsWorld::CheckMembers() const {
    for (const Collider* c : colliders_)
        if (c) CheckMember(*c, "the physics' colliders");
    for (const Rigidbody* b : bodies_)
        if (b) CheckMember(*b, "the physics' bodies");
    for (const FixedJoint* j : joints_) CheckMember(*j, "the physics' joints");
    for (const ColliderBody* b : carriers_) {
        const bool held = std::any_of(colliders_.begin(), colliders_.end(),
                                      [b](const Collider* c) { return c && c->body() == b; });
        if (!held) Log::Error("the physics' carriers hold a body no collider owns");
        assert(held && "a collider left the physics without its body");
    }
}

void PhysicsWorld::Remove(Rigidbody& b) {
    if (b.bodySlot_) {
        bodies_[b.bodySlot_ - 1] = nullptr;
        b.bodySlot_ = 0;
        ++bodyGaps_;
    }
    // The colliders that name the body are under it, unless one was moved away since its
    // last sync: only then are all the others looked at.
    for (Collider* c : b.gameObject().GetComponentsInChildren<Collider>(true))
        if (c->body_) {
            c->body_->dirty = true;
            if (c->body_->rigidbody == &b) Hold(*c->body_, nullptr);
        }
    if (b.holders_ == 0) return;
    for (Collider* c : colliders_)
        if (c && c->body_->rigidbody == &b) Hold(*c->body_, nullptr);
}

void PhysicsWorld::Hold(ColliderBody& b, Rigidbody* rb) {
    if (b.rigidbody == rb) return;
    if (b.rigidbody) --b.rigidbody->holders_;
    if (rb) ++rb->holders_;
    b.rigidbody = rb;
}

void PhysicsWorld::CompactBodies() {
    if (bodyGaps_ == 0) return;
    std::erase(bodies_, nullptr);
    for (std::size_t i = 0; i < bodies_.size(); ++i) bodies_[i]->bodySlot_ = std::uint32_t(i + 1);
    bodyGaps_ = 0;
}

void PhysicsWorld::Add(FixedJoint& j) {
    if (std::find(joints_.begin(), joints_.end(), &j) == joints_.end()) joints_.push_back(&j);
}
void PhysicsWorld::Remove(FixedJoint& j) {
    j.Release();
    std::erase(joints_, &j);
}

Rigidbody* PhysicsWorld::CarrierFor(Collider& c) const {
    if (c.Kind() != BodyKind::Dynamic) return nullptr;
    // Only the first enabled collider of the object carries the body's mass.
    GameObject& g = c.gameObject();
    for (std::size_t i = 0; i < g.componentCount(); ++i) {
        auto* other = dynamic_cast<Collider*>(g.GetComponentAt(i));
        if (other && other->body_) return other == &c ? g.GetComponent<Rigidbody>() : nullptr;
    }
    return nullptr;
}

BodyKind PhysicsWorld::KindFor(const Collider& c, const Rigidbody* carrier) {
    if (carrier) return BodyKind::Dynamic;
    return c.Kind() == BodyKind::Static ? BodyKind::Static : BodyKind::Kinematic;
}

void PhysicsWorld::Remember(Collider& c) {
    ColliderBody& b = *c.body_;
    Rigidbody* rb = c.attachedRigidbody();
    Hold(b, rb && rb->isActiveAndEnabled() ? rb : nullptr);
    b.builtKinematic = b.rigidbody && b.rigidbody->isKinematic;
    b.dirty = false;
}

void PhysicsWorld::MarkDirty(GameObject& g) {
    for (Collider* c : g.GetComponentsInChildren<Collider>(true))
        if (c->body_) c->body_->dirty = true;
}

void PhysicsWorld::Rebuild(Collider& c) {
    ColliderBody& b = *c.body_;
    // Joints hold the old Bullet body; they rebuild against the new one before the step.
    for (FixedJoint* j : joints_)
        if (b.object && j->Uses(b.object.get())) j->Release();
    Extract(b);
    b.carrier = CarrierFor(c);
    b.kind = KindFor(c, b.carrier);
    Remember(c);
    b.Build();
    Insert(b);
    if (b.carrier) b.carrier->PushTo(b, true);
}

void PhysicsWorld::Insert(ColliderBody& b) {
    if (!QueryOnly(b)) backend_->world.addRigidBody(b.object.get(), 1, -1);
    backend_->index.Insert(b);
    if (recorder_) [[unlikely]]
        Record(b);
}

void PhysicsWorld::Extract(ColliderBody& b) {
    if (!b.object || !b.entry.indexed) return;
    if (b.object->isInWorld()) backend_->world.removeRigidBody(b.object.get());
    backend_->index.Remove(b);
    if (recorder_) [[unlikely]]
        recorder_->Remove(b.owner.Id().serial);
}

bool PhysicsWorld::QueryOnly(const ColliderBody& b) const {
    return !reference_ && b.trigger && b.exact.primitive() && b.kind != BodyKind::Dynamic;
}

void PhysicsWorld::SetBulletReference(bool on) {
    if (on == reference_) return;
    reference_ = on;
    CompactColliders();
    for (Collider* c : colliders_) Rebuild(*c);
}

void PhysicsWorld::SetTreeAbove(std::size_t n) {
    backend_->index.SetTreeAbove(n);
}

// ---- the step ---------------------------------------------------------------------------

void PhysicsWorld::FixedStep() {
    CompactBodies();
    for (Rigidbody* b : bodies_) b->ApplyPendingMove();  // moves Transforms only: no hook runs
    for (FixedJoint* j : joints_) j->Carry();
    SyncTransforms();
    for (FixedJoint* j : joints_) j->Bind();
    if (recorder_) [[unlikely]]
        recorder_->Step();
    FindIndexPairs();  // where the step finds Bullet's, before anything moves
    backend_->world.stepSimulation(Time::FixedDeltaTime(), 0);
    ++steps_;
    for (ColliderBody* b : carriers_) PullDynamic(*b);
    contacts_.AfterStep(backend_->dispatcher, indexPairs_);
}

void PhysicsWorld::SyncTransforms() {
    recent_.clear();
    carriers_.clear();
    queryTriggers_.clear();
    movers_.clear();
    staticTriggerLayers_ = 0;
    CompactColliders();
    // Each sync reads a collider, its body and its object, spread over memory: the ones a few
    // steps ahead are asked for while this one is worked on.
    constexpr std::size_t kAhead = 8;
    const std::size_t n = colliders_.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i + kAhead < n) __builtin_prefetch(colliders_[i + kAhead]);
        if (i + kAhead / 2 < n) {
            const Collider& next = *colliders_[i + kAhead / 2];
            __builtin_prefetch(next.body_.get());
            __builtin_prefetch(&next.gameObject());
        }
        Collider* c = colliders_[i];
        SyncCollider(*c);
        ColliderBody& b = *c->body_;
        if (b.carrier) carriers_.push_back(&b);
        Classify(b);
    }
}

void PhysicsWorld::CompactColliders() {
    if (gaps_ == 0) return;
    std::erase(colliders_, nullptr);
    for (std::size_t i = 0; i < colliders_.size(); ++i)
        colliders_[i]->body_->colliderSlot = std::uint32_t(i);
    gaps_ = 0;
}

void PhysicsWorld::SyncRecent() {
    if (recent_.empty()) return;
    std::vector<ObjectId> ids;
    ids.swap(recent_);
    for (ObjectId id : ids)
        if (auto* c = static_cast<Collider*>(ResolveObject(id)); c && c->body_) SyncCollider(*c);
}

void PhysicsWorld::SyncOne(Collider& c) {
    if (c.body_) SyncCollider(c);
}

void PhysicsWorld::SyncCollider(Collider& c) {
    ColliderBody& b = *c.body_;
    // Whether the body's kind may have changed is known without searching the hierarchy
    // unless a body came or went.
    bool recheck =
        b.dirty || (b.rigidbody && b.rigidbody->isKinematic != b.builtKinematic) || b.Stale();
    if (recheck) {
        Rigidbody* carrier = CarrierFor(c);
        if (b.Stale() || carrier != b.carrier || KindFor(c, carrier) != b.kind)
            Rebuild(c);
        else
            Remember(c);
    }
    // Compared with what Bullet was told, kept beside the pose: the Bullet object is touched
    // only when something changed.
    if (b.bounciness != c.bounciness) b.object->setRestitution(b.bounciness = c.bounciness);
    if (b.friction != c.friction) b.object->setFriction(b.friction = c.friction);
    const Transform& t = c.transform();
    Vector3 p = t.position();
    Quaternion r = t.rotation();
    // A Transform written with NaN or infinity keeps its collider at the last sound pose.
    if (!std::isfinite(glm::dot(p, p)) || !std::isfinite(glm::dot(r, r))) return;
    if (p != b.syncedPosition || r != b.syncedRotation || c.center != b.syncedCenter)
        PushPose(b, p, r);
    if (b.carrier) b.carrier->PushTo(b, false);
    // A body Bullet's world does not hold never moves by Bullet: its velocity stays zero.
    if (QueryOnly(b))
        b.incomingVelocity.setZero();
    else
        b.incomingVelocity = b.object->getLinearVelocity();
}

void PhysicsWorld::PushPose(ColliderBody& b, const Vector3& position, const Quaternion& rotation) {
    b.syncedPosition = position;
    b.syncedRotation = rotation;
    b.syncedCenter = b.owner.center;
    btTransform pose = b.PoseFor(position, rotation);
    b.object->setWorldTransform(pose);
    // A kinematic body keeps its pose of the last step as the interpolation pose: Bullet works
    // out its velocity from the two, so what it pushes or carries moves along with it.
    if (b.kind != BodyKind::Kinematic) b.object->setInterpolationWorldTransform(pose);
    if (b.kind == BodyKind::Dynamic) b.object->activate(true);
    if (b.object->isInWorld()) backend_->world.updateSingleAabb(b.object.get());
    b.Place();
    backend_->index.Moved(b);
    if (recorder_) [[unlikely]]
        recorder_->Move(b.owner.Id().serial, pose);
}

void PhysicsWorld::PullDynamic(ColliderBody& b) {
    Vector3 p;
    Quaternion r;
    b.TransformFor(b.object->getWorldTransform(), p, r);
    Transform& t = b.owner.transform();
    t.SetPositionAndRotation(p, r);
    // Remember what the Transform reads back, so an unchanged pose is not pushed again.
    b.syncedPosition = t.position();
    b.syncedRotation = t.rotation();
    b.carrier->PullFrom(b);
    b.Place();
    backend_->index.Moved(b);
    if (recorder_) [[unlikely]]
        recorder_->Move(b.owner.Id().serial, b.object->getWorldTransform());
}

// ---- recording --------------------------------------------------------------------------

void PhysicsWorld::BeginFrame() {
    if (recorder_) [[unlikely]]
        recorder_->BeginFrame();
}

void PhysicsWorld::EndFrame() {
    if (recorder_) [[unlikely]]
        recorder_->EndFrame();
}

void PhysicsWorld::SetRecorder(QueryRecorder* recorder) {
    recorder_ = recorder;
    CompactColliders();
    if (recorder_)
        for (const Collider* c : colliders_) Record(*c->body_);
}

void PhysicsWorld::Record(const ColliderBody& b) const {
    RecordedBody r;
    r.serial = b.owner.Id().serial;
    r.shape = RecordedShape::Of(*b.shape);
    r.pose = b.object->getWorldTransform();
    r.layer = b.layer;
    r.trigger = b.trigger;
    r.dynamic = b.kind == BodyKind::Dynamic;
    r.fixed = b.kind == BodyKind::Static;
    r.inBullet = b.object->isInWorld();
    recorder_->Add(r);
}

void PhysicsWorld::Record(RecordedQuery& q, const QueryFilter& filter) const {
    q.mask = filter.mask.value;
    q.triggers = filter.triggers == QueryTriggerInteraction::Collide;
    q.skip = filter.skip ? BodyOf(filter.skip)->owner.Id().serial : 0;
    recorder_->Query(q);
}

}  // namespace arena
