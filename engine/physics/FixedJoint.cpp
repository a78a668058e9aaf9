#include "engine/physics/FixedJoint.h"

#include "engine/physics/ColliderBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace arena {
namespace {

/// The Bullet body that carries a Rigidbody: the first collider on its object in physics.
btRigidBody* BulletBodyOf(Rigidbody* rb) {
    if (!rb) return nullptr;
    Collider* c = rb->GetComponent<Collider>();
    return c && c->body() ? c->body()->object.get() : nullptr;
}

/// The pose Bullet last had for an object, or its Transform's when it has none yet.
void SyncedPose(const Collider* c, const Transform& t, Vector3& position, Quaternion& rotation) {
    if (c && c->body()) {
        position = c->body()->syncedPosition;
        rotation = c->body()->syncedRotation;
    } else {
        position = t.position();
        rotation = t.rotation();
    }
}

}  // namespace

FixedJoint::FixedJoint() = default;

FixedJoint::~FixedJoint() {
    Release();
}

void FixedJoint::OnEnable() {
    captured_ = false;
    PhysicsWorld::Of(World::Current()).Add(*this);
}

void FixedJoint::OnDisable() {
    if (auto* w = World::Current().FindSystem<PhysicsWorld>()) w->Remove(*this);
    SetIgnore(false);
}

bool FixedJoint::Follows() const {
    Rigidbody* own = GetComponent<Rigidbody>();
    btRigidBody* body = BulletBodyOf(own);
    if (!own || own->isKinematic || !body || body->isStaticOrKinematicObject()) return true;
    return connectedBody && !BulletBodyOf(connectedBody.Get());
}

void FixedJoint::Capture() {
    // The offset is taken from the poses of the last step, before this step's moves, so a
    // carrier that moves in the step the joint forms does not leave its rider behind.
    Vector3 ownPos, basePos(0);
    Quaternion ownRot, baseRot = math::Identity();
    SyncedPose(GetComponent<Collider>(), transform(), ownPos, ownRot);
    if (Rigidbody* other = connectedBody.Get())
        SyncedPose(other->GetComponent<Collider>(), other->transform(), basePos, baseRot);
    offsetRotation_ = glm::inverse(baseRot) * ownRot;
    offsetPosition_ = glm::inverse(baseRot) * (ownPos - basePos);
    capturedTarget_ = connectedBody.Id();
    captured_ = true;
}

void FixedJoint::Carry() {
    if (!captured_ || capturedTarget_ != connectedBody.Id()) Capture();
    if (!Follows()) return;
    Release();
    Rigidbody* other = connectedBody.Get();
    if (connectedBody.Id() && !other) return;  // the target is gone: stay where we are
    Quaternion baseRot = other ? other->rotation() : math::Identity();
    Vector3 basePos = other ? other->position() : Vector3(0);
    transform().SetPositionAndRotation(basePos + baseRot * offsetPosition_,
                                       baseRot * offsetRotation_);
}

void FixedJoint::Bind() {
    SetIgnore(true);
    if (Follows()) return;
    btRigidBody* own = BulletBodyOf(GetComponent<Rigidbody>());
    btRigidBody* other = connectedBody ? BulletBodyOf(connectedBody.Get()) : nullptr;
    if (constraint_ && own == builtOwn_ && other == builtOther_) return;
    Release();
    BuildConstraint(own, other);
}

void FixedJoint::BuildConstraint(btRigidBody* own, btRigidBody* other) {
    btRigidBody& b = other ? *other : btTypedConstraint::getFixedBody();
    // Both frames sit at the joined body's centre, so the present offset is what is held.
    btTransform inA = btTransform::getIdentity();
    btTransform inB = b.getWorldTransform().inverse() * own->getWorldTransform();
    constraint_ = std::make_unique<btFixedConstraint>(*own, b, inA, inB);
    PhysicsWorld::Of(World::Current()).bullet().addConstraint(constraint_.get(), !enableCollision);
    builtOwn_ = own;
    builtOther_ = other;
}

void FixedJoint::Release() {
    if (!constraint_) return;
    if (auto* w = World::TryCurrent() ? World::TryCurrent()->FindSystem<PhysicsWorld>() : nullptr)
        w->bullet().removeConstraint(constraint_.get());
    constraint_.reset();
    builtOwn_ = builtOther_ = nullptr;
}

void FixedJoint::SetIgnore(bool ignore) {
    Collider* c = GetComponent<Collider>();
    btRigidBody* own = c && c->body() ? c->body()->object.get() : nullptr;
    btRigidBody* other = BulletBodyOf(connectedBody.Get());
    if (!ignore || enableCollision) own = other = nullptr;
    if (own == ignoredOwn_ && other == ignoredOther_) return;
    // Bodies are rebuilt when their settings change; the old pair is forgotten first.
    if (ignoredOwn_ && ignoredOther_ && StillBuilt(ignoredOwn_) && StillBuilt(ignoredOther_)) {
        ignoredOwn_->setIgnoreCollisionCheck(ignoredOther_, false);
        ignoredOther_->setIgnoreCollisionCheck(ignoredOwn_, false);
    }
    ignoredOwn_ = ignoredOther_ = nullptr;
    if (!own || !other) return;
    own->setIgnoreCollisionCheck(other, true);
    other->setIgnoreCollisionCheck(own, true);
    ignoredOwn_ = own;
    ignoredOther_ = other;
}

bool FixedJoint::StillBuilt(const btRigidBody* body) {
    // Only bodies still in a world are live; a rebuilt one has been freed.
    auto* w = World::TryCurrent() ? World::TryCurrent()->FindSystem<PhysicsWorld>() : nullptr;
    if (!w) return false;
    for (Collider* c : w->colliders())
        if (c->body() && c->body()->object.get() == body) return true;
    return false;
}

}  // namespace arena
