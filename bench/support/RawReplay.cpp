#include "bench/support/RawReplay.h"

#include "bench/support/RawBullet.h"
#include "engine/content/ProjectSettings.h"

#include <bit>
#include <cmath>

namespace arena::bench::raw {
namespace {

using Kind = exact::Shape::Kind;

constexpr btScalar kSameDistance = 5e-3f;

std::unique_ptr<btCollisionShape> Build(const RecordedShape& s) {
    switch (s.kind) {
        case Kind::Sphere:
            return std::make_unique<btSphereShape>(s.size.x());
        case Kind::Capsule: {
            const btScalar r = s.size.x(), h = 2 * s.size.y();
            if (s.size.z() == 0) return std::make_unique<btCapsuleShapeX>(r, h);
            if (s.size.z() == 2) return std::make_unique<btCapsuleShapeZ>(r, h);
            return std::make_unique<btCapsuleShape>(r, h);
        }
        case Kind::Box:
            return std::make_unique<btBoxShape>(s.size);
        default:
            return nullptr;
    }
}

/// The swept or probing shape of a query, where it starts.
exact::Shape ProbeOf(const RecordedQuery& q) {
    exact::Shape s;
    s.kind = q.shape.kind;
    s.radius = q.shape.size.x();
    btVector3 half(0, 0, 0);
    if (s.kind == Kind::Capsule) half[int(q.shape.size.z())] = q.shape.size.y();
    s.a = q.from(-half);
    s.b = q.from(half);
    return s;
}

int Flags(const RecordedBody& b) {
    int flags = btCollisionObject::CF_DISABLE_VISUALIZE_OBJECT;
    flags |= b.fixed ? btCollisionObject::CF_STATIC_OBJECT : btCollisionObject::CF_KINEMATIC_OBJECT;
    if (b.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    return flags;
}

bool BoxesTouch(const btVector3& aLo, const btVector3& aHi, const btVector3& bLo,
                const btVector3& bHi) {
    return aLo.x() <= bHi.x() && bLo.x() <= aHi.x() && aLo.y() <= bHi.y() &&
           bLo.y() <= aHi.y() && aLo.z() <= bHi.z() && bLo.z() <= aHi.z();
}

/// The nearest hit so far; equal distances go to the body created first (the lower serial).
struct Nearest {
    btScalar distance = BT_LARGE_FLOAT;
    std::uint32_t serial = 0;
    void Offer(btScalar d, std::uint32_t s) {
        if (serial == 0 || d < distance || (d == distance && s < serial)) distance = d, serial = s;
    }
};

}  // namespace

struct RawReplay::Body {
    RecordedBody recorded;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btRigidBody> object;
    exact::Shape exact;
    btVector3 lo{0, 0, 0}, hi{0, 0, 0};
    std::uint32_t index = 0;  ///< in its layer's list
    bool live = false;
};

struct RawReplay::Event {
    RecordedEvent::Kind kind = RecordedEvent::Kind::Step;
    std::uint32_t slot = 0;  ///< the body; queries: the body they skip (0: none)
    RecordedBody body;       ///< Add: the body; Move: its pose
    RecordedQuery query;
};

RawReplay::RawReplay(const QueryRecorder& recording) {
    auto filter = std::make_unique<LayerFilter>();
    filter->matrix = ProjectSettings::Current().collisionMatrix;
    filter_ = std::move(filter);
    broadphase_.m_deferedcollide = true;
    world_.getPairCache()->setOverlapFilterCallback(filter_.get());
    world_.setForceUpdateAllAabbs(false);
    bodies_.emplace_back();  // slot 0
    // Serials become slots once, here, so that playing looks nothing up.
    for (const RecordedBody& b : recording.start) {
        RecordedEvent e;
        e.kind = RecordedEvent::Kind::Add;
        e.body = b;
        start_.push_back(Convert(e));
    }
    for (const RecordedFrame& f : recording.frames) {
        Frame_& out = frames_.emplace_back();
        for (const RecordedEvent& e : f.during) out.during.push_back(Convert(e));
        for (const RecordedEvent& e : f.after) out.after.push_back(Convert(e));
    }
    Restart();
}

RawReplay::~RawReplay() {
    for (std::uint32_t s = 1; s < bodies_.size(); ++s)
        if (bodies_[s].live) Remove(s);
}

std::uint32_t RawReplay::SlotOf(std::uint32_t serial) {
    if (serial == 0) return 0;
    auto [it, added] = slots_.try_emplace(serial, std::uint32_t(bodies_.size()));
    if (added) bodies_.emplace_back();
    return it->second;
}

RawReplay::Event RawReplay::Convert(const RecordedEvent& e) {
    Event out;
    out.kind = e.kind;
    out.body = e.body;
    out.query = e.query;
    out.slot = SlotOf(e.kind == RecordedEvent::Kind::Query ? e.query.skip : e.body.serial);
    return out;
}

// ---- playing ------------------------------------------------------------------------------

void RawReplay::Restart() {
    for (std::uint32_t s = 1; s < bodies_.size(); ++s)
        if (bodies_[s].live) Remove(s);
    overlaps_.clear();
    for (const Event& e : start_) Apply(e);
    next_ = 0;
}

bool RawReplay::Frame() {
    bool stepped = false;
    for (const Event& e : frames_[next_].during) {
        stepped |= e.kind == RecordedEvent::Kind::Step;
        Apply(e);
    }
    return stepped;
}

void RawReplay::BetweenFrames() {
    for (const Event& e : frames_[next_].after) Apply(e);
    ++next_;
}

void RawReplay::Apply(const Event& e) {
    switch (e.kind) {
        case RecordedEvent::Kind::Add:
            return Add(e.slot, e.body);
        case RecordedEvent::Kind::Move:
            return Move(e.slot, e.body.pose);
        case RecordedEvent::Kind::Remove:
            return Remove(e.slot);
        case RecordedEvent::Kind::Query:
            return Ask(e.query, e.slot);
        case RecordedEvent::Kind::Step:
            return Step();
    }
}

// ---- bodies -------------------------------------------------------------------------------

void RawReplay::Add(std::uint32_t slot, const RecordedBody& recorded) {
    Body& b = bodies_[slot];
    b.recorded = recorded;
    b.shape = Build(recorded.shape);
    if (!b.shape) return;  // a shape the exact tests do not cover: the level has none
    b.object = std::make_unique<btRigidBody>(
        btRigidBody::btRigidBodyConstructionInfo(0, nullptr, b.shape.get()));
    b.object->setCollisionFlags(Flags(recorded));
    b.object->setUserIndex(recorded.layer);
    if (!recorded.fixed) b.object->setActivationState(DISABLE_DEACTIVATION);
    b.object->setWorldTransform(recorded.pose);
    if (recorded.inBullet) world_.addRigidBody(b.object.get(), 1, -1);
    auto& list = (recorded.trigger ? triggers_ : solids_)[std::size_t(recorded.layer & 31)];
    b.index = std::uint32_t(list.size());
    list.push_back(&b);
    b.live = true;
    Move(slot, recorded.pose);
}

void RawReplay::Move(std::uint32_t slot, const btTransform& pose) {
    Body& b = bodies_[slot];
    if (!b.live) return;
    b.object->setWorldTransform(pose);
    if (b.recorded.inBullet) world_.updateSingleAabb(b.object.get());
    b.exact = exact::ShapeOf(*b.shape, pose);
    b.shape->getAabb(pose, b.lo, b.hi);
}

void RawReplay::Remove(std::uint32_t slot) {
    Body& b = bodies_[slot];
    if (!b.live) return;
    if (b.recorded.inBullet) world_.removeRigidBody(b.object.get());
    auto& list = (b.recorded.trigger ? triggers_ : solids_)[std::size_t(b.recorded.layer & 31)];
    list[b.index] = list.back();
    list[b.index]->index = b.index;
    list.pop_back();
    b.object.reset();
    b.shape.reset();
    b.live = false;
}

void RawReplay::Step() {
    world_.stepSimulation(0.02f, 0);
    // The game's tracker clears trigger contacts after reading them: each step starts afresh.
    seen_ += TriggerChanges(dispatcher_, overlaps_, true);
}

// ---- questions ----------------------------------------------------------------------------

template <class F>
void RawReplay::ForEachCandidate(const RecordedQuery& q, const btVector3& lo, const btVector3& hi,
                                 std::uint32_t skip, F&& visit) const {
    for (std::uint32_t m = q.mask; m; m &= m - 1) {
        const int layer = std::countr_zero(m);
        auto walk = [&](const std::vector<Body*>& list) {
            for (const Body* b : list)
                if (BoxesTouch(lo, hi, b->lo, b->hi) && b != &bodies_[skip]) visit(*b);
        };
        walk(solids_[std::size_t(layer)]);
        if (q.triggers) walk(triggers_[std::size_t(layer)]);
    }
}

void RawReplay::Ask(const RecordedQuery& q, std::uint32_t skip) {
    ++queries_;
    switch (q.kind) {
        case RecordedQuery::Kind::Ray:
            return Ray(q, skip);
        case RecordedQuery::Kind::Sweep:
            return Sweep(q, skip);
        case RecordedQuery::Kind::Overlap:
            return Overlap(q, skip);
    }
}

void RawReplay::Ray(const RecordedQuery& q, std::uint32_t skip) {
    const btVector3 from = q.from.getOrigin(), to = from + q.direction * q.length;
    btVector3 lo = from, hi = from;
    lo.setMin(to);
    hi.setMax(to);
    Nearest best;
    ForEachCandidate(q, lo, hi, skip, [&](const Body& b) {
        if (auto h = exact::Ray(b.exact, from, q.direction, q.length))
            best.Offer(h->distance, b.recorded.serial);
    });
    Check(best.serial == q.answer &&
          (!best.serial || std::abs(best.distance - q.distance) <= kSameDistance));
}

void RawReplay::Sweep(const RecordedQuery& q, std::uint32_t skip) {
    const exact::Shape mover = ProbeOf(q);
    const btScalar reach = mover.radius + exact::kContactSlop;
    const btVector3 move = q.direction * q.length, grow(reach, reach, reach);
    btVector3 lo = mover.a, hi = mover.a;
    for (const btVector3& p : {mover.b, mover.a + move, mover.b + move}) lo.setMin(p), hi.setMax(p);
    Nearest best;
    ForEachCandidate(q, lo - grow, hi + grow, skip, [&](const Body& b) {
        auto h = exact::Sweep(mover, q.direction, q.length, b.exact);
        // A surface the shape moves along or away from does not stop it.
        if (h && h->normal.dot(q.direction) <= -1e-3f) best.Offer(h->distance, b.recorded.serial);
    });
    Check(best.serial == q.answer &&
          (!best.serial || std::abs(best.distance - q.distance) <= kSameDistance));
}

void RawReplay::Overlap(const RecordedQuery& q, std::uint32_t skip) {
    const exact::Shape probe = ProbeOf(q);
    const btVector3 grow(probe.radius, probe.radius, probe.radius);
    std::uint32_t found = 0;
    ForEachCandidate(q, probe.a - grow, probe.a + grow, skip,
                     [&](const Body& b) { found += exact::Overlap(probe, b.exact); });
    Check(found == q.answer);
}

void RawReplay::Check(bool same) {
    ++answers_;
    mismatches_ += !same;
    seen_ += same;
}

}  // namespace arena::bench::raw
