/*
 * Keeps one collider's Bullet body together with a snapshot of the settings it was made from.
 * Build reads the owner, makes shape and body, sets the flags and ends with Place, which caches
 * the exact shape and bounds for the current pose. PoseFor and TransformFor convert between the
 * object's Transform and the body's pose through the stored scale and centre. Stale compares the
 * snapshot with the owner.
 */
#include "engine/physics/ColliderBody.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace arena {

ColliderBody::ColliderBody(Collider& o, PhysicsWorld& w) : owner(o), world(w) {}

ColliderBody::~ColliderBody() {
    // Bullet's world holds a plain pointer to the body, so it must let go before the body is
    // freed.
    if (object && object->isInWorld()) world.bullet().removeRigidBody(object.get());
}

void ColliderBody::Build() {
    shape = owner.BuildShape();
    trigger = owner.isTrigger;
    layer = owner.gameObject().layer;
    key = owner.Key();
    scale = owner.transform().lossyScale();
    // Needs kind and carrier set beforehand. Bullet takes mass 0 as immovable, so a carrier's mass
    // of 0 is raised to 0.0001 to stay dynamic.
    float mass = kind == BodyKind::Dynamic && carrier ? std::max(carrier->mass, 1e-4f) : 0.0f;
    btVector3 inertia(0, 0, 0);
    if (mass > 0) shape->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape.get(), inertia);
    info.m_restitution = bounciness = owner.bounciness;
    info.m_friction = friction = owner.friction;
    object = std::make_unique<btRigidBody>(info);
    object->setUserPointer(this);
    // Read by queries without touching the component: the layer, and the collider's serial
    // (its creation order) for sorting results.
    object->setUserIndex(layer);
    object->setUserIndex2(int(owner.Id().serial));
    ApplyFlags();
    Transform& t = owner.transform();
    syncedPosition = t.position();
    syncedRotation = t.rotation();
    syncedCenter = owner.center;
    // PoseFor reads scale and syncedCenter, so both are stored before this.
    object->setWorldTransform(PoseFor(syncedPosition, syncedRotation));
    object->setInterpolationWorldTransform(object->getWorldTransform());
    Place();
}

// The cached shape and bounds describe the old pose after a move until this runs again.
void ColliderBody::Place() {
    const btTransform& pose = object->getWorldTransform();
    exact = exact::ShapeOf(*shape, pose);
    shape->getAabb(pose, lo, hi);
    // A hair of room, so that a sweep's contact slop never falls outside the box.
    const btVector3 pad(2 * exact::kContactSlop, 2 * exact::kContactSlop, 2 * exact::kContactSlop);
    lo -= pad;
    hi += pad;
}

void ColliderBody::ApplyFlags() {
    // Bits are only added here, so calling again on the same body does not undo an earlier kind or
    // trigger.
    int flags = object->getCollisionFlags() | btRigidBody::CF_DISABLE_VISUALIZE_OBJECT;
    if (kind == BodyKind::Kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    if (kind == BodyKind::Static) flags |= btCollisionObject::CF_STATIC_OBJECT;
    if (trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object->setCollisionFlags(flags);
    // Gravity is set per body by its Rigidbody; the world's value must not overwrite it.
    object->setFlags(object->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    if (kind == BodyKind::Kinematic) object->setActivationState(DISABLE_DEACTIVATION);
}

btTransform ColliderBody::PoseFor(const Vector3& position, const Quaternion& rotation) const {
    Quaternion r = owner.followsRotation() ? rotation : math::Identity();
    // With centre (0, 1, 0), scale 2 and no rotation, a position at height 5 gives a body at
    // height 7; TransformFor takes the 2 off again.
    Vector3 centre = syncedCenter == Vector3(0) ? position : position + r * (syncedCenter * scale);
    const Quaternion turn = r * owner.ShapeRotation();
    // An upright shape (every character, every shot) needs no basis worked out.
    if (turn == math::Identity()) return btTransform(btMatrix3x3::getIdentity(), ToBt(centre));
    return btTransform(ToBt(turn), ToBt(centre));
}

void ColliderBody::TransformFor(const btTransform& pose, Vector3& position,
                                Quaternion& rotation) const {
    Quaternion shapeRot = FromBt(pose.getRotation());
    // An upright owner's pose holds no object rotation, so the last synced one is returned.
    rotation =
        owner.followsRotation() ? shapeRot * glm::inverse(owner.ShapeRotation()) : syncedRotation;
    Quaternion r = owner.followsRotation() ? rotation : math::Identity();
    position = FromBt(pose.getOrigin()) - r * (syncedCenter * scale);
}

bool ColliderBody::Stale() const {
    return owner.isTrigger != trigger || owner.gameObject().layer != layer || owner.Key() != key;
}

}  // namespace arena
