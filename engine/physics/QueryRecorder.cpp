/*
 * Turns what a physics world reports into a log that can be replayed. Each call fills one
 * RecordedEvent and hands it to Push, which appends it to the newest frame: to its during list
 * until EndFrame, to its after list from then until the next BeginFrame. Bodies added before any
 * frame exists go to the start list instead.
 */
#include "engine/physics/QueryRecorder.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

namespace arena {

RecordedShape RecordedShape::Of(const btCollisionShape& shape) {
    RecordedShape s;
    switch (shape.getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE:
            s.kind = exact::Shape::Kind::Sphere;
            s.size.setX(static_cast<const btSphereShape&>(shape).getRadius());
            break;
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& c = static_cast<const btCapsuleShape&>(shape);
            s.kind = exact::Shape::Kind::Capsule;
            // The third component is the index of the up axis (0 to 2), not a length.
            s.size = {c.getRadius(), c.getHalfHeight(), btScalar(c.getUpAxis())};
            break;
        }
        case BOX_SHAPE_PROXYTYPE:
            s.kind = exact::Shape::Kind::Box;
            // Bullet stores box extents reduced by the collision margin, so the plain ones would
            // rebuild a smaller box.
            s.size = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
            break;
        default:
            break;
    }
    return s;
}

void QueryRecorder::Push(RecordedEvent e) {
    if (frames.empty()) frames.emplace_back();  // recording started mid-frame
    (between_ ? frames.back().after : frames.back().during).push_back(std::move(e));
}

void QueryRecorder::Add(const RecordedBody& body) {
    if (frames.empty()) {
        start.push_back(body);
        return;
    }
    RecordedEvent e;
    e.kind = RecordedEvent::Kind::Add;
    e.body = body;
    Push(std::move(e));
}

void QueryRecorder::Move(std::uint32_t serial, const btTransform& pose) {
    RecordedEvent e;
    e.kind = RecordedEvent::Kind::Move;
    e.body.serial = serial;
    e.body.pose = pose;
    Push(std::move(e));
}

void QueryRecorder::Remove(std::uint32_t serial) {
    RecordedEvent e;
    e.kind = RecordedEvent::Kind::Remove;
    e.body.serial = serial;
    Push(std::move(e));
}

void QueryRecorder::Query(const RecordedQuery& query) {
    RecordedEvent e;
    e.kind = RecordedEvent::Kind::Query;
    e.query = query;
    Push(std::move(e));
}

void QueryRecorder::Step() {
    // A default event already has the kind Step.
    Push(RecordedEvent{});
}

}  // namespace arena
