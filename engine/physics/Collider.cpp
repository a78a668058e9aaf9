/*
 * Ties a component's enabled state to its place in the physics world, and works out its body kind
 * and centre from the object hierarchy.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/ColliderBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace arena {

Collider::Collider() = default;

Collider::~Collider() = default;

Rigidbody* Collider::attachedRigidbody() const {
    return gameObject().GetComponentInParent<Rigidbody>();
}

Vector3 Collider::worldCenter() const {
    // The Bullet pose can lag behind a Transform moved since the last sync.
    if (body_) return FromBt(body_->object->getWorldTransform().getOrigin());
    const Transform& t = transform();
    Quaternion r = followsRotation() ? t.rotation() : math::Identity();
    return t.position() + r * (center * t.lossyScale());
}

void Collider::OnEnable() {
    PhysicsWorld::Of(World::Current()).Add(*this);
}

void Collider::OnDisable() {
    // Uses the world the body was made in, whichever world is current now.
    if (body_) body_->world.Remove(*this);
}

BodyKind Collider::Kind() const {
    Rigidbody* rb = attachedRigidbody();
    if (!rb || !rb->isActiveAndEnabled()) return BodyKind::Static;
    // A collider below the Rigidbody's object is kinematic even when that Rigidbody is dynamic.
    if (rb->isKinematic || &rb->gameObject() != &gameObject()) return BodyKind::Kinematic;
    return BodyKind::Dynamic;
}

Vector3 Collider::Scale() const {
    return transform().lossyScale();
}

}  // namespace arena
