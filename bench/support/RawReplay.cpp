/*
 * Plays a recorded run of physics events again on a Bullet world and on per-layer lists of bodies,
 * and compares each query's answer with the recorded one. The constructor turns the recording into
 * events that name bodies by slot, and Restart puts the starting bodies in place. Frame and
 * BetweenFrames then send events through Apply, in recorded order, to the body, step and query
 * methods. Queries take candidates from the lists and settle them with exact shape tests, while
 * trigger pairs come from both Bullet's manifolds and the lists. Each Frame needs one
 * BetweenFrames after it, because only that moves on to the next recorded frame.
 */
#include "bench/support/RawReplay.h"

#include "engine/content/ProjectSettings.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace arena::bench::raw {
namespace {

using Kind = exact::Shape::Kind;

// How far a hit's distance may differ from the recorded one; the body hit must match exactly.
constexpr btScalar kSameDistance = 5e-3f;

// A capsule's size holds its radius, half the length between its cap centres, and its axis number.
// Size (0.5, 0.5, 1) gives radius 0.5 and height 1 along y, 2 from tip to tip, since Bullet's
// height leaves out the caps. Other kinds give null, which Add must handle.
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
    // Only a capsule has two distinct ends; for a sphere half stays zero, so a and b are both its
    // centre.
    if (s.kind == Kind::Capsule) half[int(q.shape.size.z())] = q.shape.size.y();
    s.a = q.from(-half);
    s.b = q.from(half);
    return s;
}

/// The collision matrix, and never two bodies that neither the solver nor the game moves nor
/// two solids that neither the solver moves.
struct LayerFilter final : btOverlapFilterCallback {
    std::array<std::uint32_t, 32> matrix{};
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        auto* oa = static_cast<btCollisionObject*>(a->m_clientObject);
        auto* ob = static_cast<btCollisionObject*>(b->m_clientObject);
        if (oa->isStaticObject() && ob->isStaticObject()) return false;
        if (oa->isStaticOrKinematicObject() && ob->isStaticOrKinematicObject() &&
            !(oa->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) &&
            !(ob->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE))
            return false;
        // Add stores the layer as the user index: one body's layer picks the row, the other's the
        // bit. Both must lie in 0 to 31.
        return (matrix[std::size_t(oa->getUserIndex())] >> ob->getUserIndex()) & 1u;
    }
};

// One key for a pair whichever body is named first: serials 7 and 3 give 3 in the high half and 7
// in the low, as do 3 and 7.
std::uint64_t KeyOf(std::uint32_t a, std::uint32_t b) {
    return std::uint64_t(std::min(a, b)) << 32 | std::max(a, b);
}

// No body is dynamic: poses change only through recorded moves, never through the solver. The
// no-response flag also exempts triggers from LayerFilter's rule against pairs of solids.
int Flags(const RecordedBody& b) {
    int flags = btCollisionObject::CF_DISABLE_VISUALIZE_OBJECT;
    flags |= b.fixed ? btCollisionObject::CF_STATIC_OBJECT : btCollisionObject::CF_KINEMATIC_OBJECT;
    if (b.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    return flags;
}

/// The nearest hit so far; equal distances go to the body created first (the lower serial).
struct Nearest {
    btScalar distance = BT_LARGE_FLOAT;
    std::uint32_t serial = 0;
    // Serial 0 means nothing has been hit yet. The tie rule makes the result independent of the
    // order of visits: at distance 2, serial 4 beats serial 9 whichever is offered first.
    void Offer(btScalar d, std::uint32_t s) {
        if (serial == 0 || d < distance || (d == distance && s < serial)) distance = d, serial = s;
    }
};

}  // namespace

// One slot's body, refilled by Add after each Restart. The shape is declared before the object
// that points to it, so it is destroyed after it.
struct RawReplay::Body {
    RecordedBody recorded;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btRigidBody> object;
    exact::Shape exact;
    // What the per-layer lists file it by.
    int layer = 0;
    bool trigger = false;
    btVector3 lo{0, 0, 0}, hi{0, 0, 0};
    IndexEntry entry;
    // Set by Add and cleared by Remove. It stays false for slot 0 and for a shape Build does not
    // cover, and Move and Remove then do nothing.
    bool live = false;
    /// Only the lists hold it, not Bullet's world: its trigger pairs are found by overlap tests.
    bool listsOnly() const { return !recorded.inBullet; }
};

struct RawReplay::Event {
    RecordedEvent::Kind kind = RecordedEvent::Kind::Step;
    std::uint32_t slot = 0;  ///< the body; queries: the body they skip (0: none)
    RecordedBody body;       ///< Add: the body; Move: its pose
    RecordedQuery query;
};

RawReplay::RawReplay(const QueryRecorder& recording)
    : matrix_(ProjectSettings::Current().collisionMatrix) {
    auto filter = std::make_unique<LayerFilter>();
    filter->matrix = matrix_;
    filter_ = std::move(filter);
    // The broadphase looks for new pairs once per step instead of at each box update.
    broadphase_.m_deferedcollide = true;
    world_.getPairCache()->setOverlapFilterCallback(filter_.get());
    // A step then refreshes only the boxes of active bodies, so Move has to refresh the box of a
    // body it moves.
    world_.setForceUpdateAllAabbs(false);
    // Stands for "no body" and is never filled, so a query that skips slot 0 skips nothing.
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
    // Comes last because Add hands Bullet the address of a Body: by now every slot exists and
    // bodies_ no longer grows.
    Restart();
}

RawReplay::~RawReplay() {
    for (std::uint32_t s = 1; s < bodies_.size(); ++s)
        if (bodies_[s].live) Remove(s);
}

// The first sight of a serial takes the next free slot: if serials 40, 12, 40 come first, they get
// slots 1, 2, 1.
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
    // A query has no body of its own, so its slot names the body it must leave out.
    out.slot = SlotOf(e.kind == RecordedEvent::Kind::Query ? e.query.skip : e.body.serial);
    return out;
}

// ---- playing ------------------------------------------------------------------------------

void RawReplay::Restart() {
    // Live bodies go first, since Add fills a slot without looking at what it holds.
    for (std::uint32_t s = 1; s < bodies_.size(); ++s)
        if (bodies_[s].live) Remove(s);
    // With no earlier pairs, the first step counts every touching pair as begun, as on the first
    // play. The query and mismatch counts run on across restarts.
    overlaps_.clear();
    for (const Event& e : start_) Apply(e);
    next_ = 0;
}

// Returns whether a physics step fell in this frame. next_ must be below the number of frames; it
// is not checked here.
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
    // Step finds its way from a contact manifold back to the Body through this pointer.
    b.object->setUserPointer(&b);
    // Bullet skips a pair when both its bodies sleep, so those that can move are kept awake.
    if (!recorded.fixed) b.object->setActivationState(DISABLE_DEACTIVATION);
    b.layer = recorded.layer;
    b.trigger = recorded.trigger;
    b.live = true;
    // Must come before the two insertions below, which need the pose and the box.
    Place(b, recorded.pose);
    // Group and mask let everything through; LayerFilter decides which pairs are kept.
    if (recorded.inBullet) world_.addRigidBody(b.object.get(), 1, -1);
    index_.Insert(b);
}

void RawReplay::Move(std::uint32_t slot, const btTransform& pose) {
    Body& b = bodies_[slot];
    if (!b.live) return;
    Place(b, pose);
    if (b.recorded.inBullet) world_.updateSingleAabb(b.object.get());
    index_.Moved(b);
}

// Keeps Bullet's transform, the exact shape and the padded box in agreement. The box is only a
// first filter, and the exact tests decide. Callers must still tell the broadphase and the lists.
void RawReplay::Place(Body& b, const btTransform& pose) {
    b.object->setWorldTransform(pose);
    b.exact = exact::ShapeOf(*b.shape, pose);
    b.shape->getAabb(pose, b.lo, b.hi);
    const btScalar pad = 2 * exact::kContactSlop;
    b.lo -= btVector3(pad, pad, pad);
    b.hi += btVector3(pad, pad, pad);
}

void RawReplay::Remove(std::uint32_t slot) {
    Body& b = bodies_[slot];
    if (!b.live) return;
    if (b.recorded.inBullet) world_.removeRigidBody(b.object.get());
    index_.Remove(b);
    // The object goes before the shape it points to, and only after the world and the lists have
    // let go of it.
    b.object.reset();
    b.shape.reset();
    b.live = false;
}

// ---- the step -----------------------------------------------------------------------------

void RawReplay::Step() {
    pairs_.clear();
    FindListPairs();  // before the step, as Bullet finds its own
    // Zero substeps makes Bullet take one step of exactly 0.02 s, with no time carried over.
    world_.stepSimulation(0.02f, 0);
    for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
        btPersistentManifold* m = dispatcher_.getManifoldByIndexInternal(i);
        // A manifold can also hold points that are close but still apart, so only a distance of
        // zero or less counts as touching.
        bool inside = false;
        for (int k = 0; k < m->getNumContacts(); ++k)
            inside |= m->getContactPoint(k).getDistance() <= 0;
        const auto* a = static_cast<const Body*>(m->getBody0()->getUserPointer());
        const auto* b = static_cast<const Body*>(m->getBody1()->getUserPointer());
        if (inside && (a->trigger || b->trigger))
            pairs_.push_back(KeyOf(a->recorded.serial, b->recorded.serial));
        // The game's tracker clears trigger contacts after reading them: each step afresh.
        m->clearManifold();
    }
    // Which pairs began and which ended, as the game's tracker tells them.
    std::sort(pairs_.begin(), pairs_.end());
    // Two moving bodies that only the lists hold find each other from both sides; the duplicate
    // would count twice.
    pairs_.erase(std::unique(pairs_.begin(), pairs_.end()), pairs_.end());
    // Pairs in just one of the two sorted lists have begun or ended: from {A, B} to {B, C}, A
    // ended and C began, so 2 is added.
    std::vector<std::uint64_t> changed;
    std::set_symmetric_difference(pairs_.begin(), pairs_.end(), overlaps_.begin(), overlaps_.end(),
                                  std::back_inserter(changed));
    seen_ += changed.size();
    overlaps_.swap(pairs_);
}

// Finds the pairs Bullet cannot see, those with at least one body held only by the lists. Searches
// start from moving bodies alone. A moving body in Bullet looks only at layers where fixed
// list-only bodies rest, because moving list-only ones find it themselves.
void RawReplay::FindListPairs() {
    std::uint32_t resting = 0;
    for (const Body& b : bodies_)
        if (b.live && b.listsOnly() && b.recorded.fixed) resting |= 1u << (b.layer & 31);
    for (Body& b : bodies_) {
        if (!b.live || b.recorded.fixed) continue;
        const std::uint32_t meets = matrix_[std::size_t(b.layer & 31)];
        if (b.listsOnly()) PairsOf(b, meets, false);
        else if (meets & resting) PairsOf(b, meets & resting, true);
    }
}

void RawReplay::PairsOf(Body& a, std::uint32_t layers, bool restingOnly) {
    index_.Visit(layers, !restingOnly, true, a.lo, a.hi, [&](Body& b) {
        if (&b == &a || (a.recorded.fixed && b.recorded.fixed)) return;
        if (restingOnly && (!b.recorded.fixed || !b.listsOnly())) return;
        if (exact::Overlap(a.exact, b.exact))
            pairs_.push_back(KeyOf(a.recorded.serial, b.recorded.serial));
    });
}

// ---- questions ----------------------------------------------------------------------------

template <class F>
void RawReplay::ForEachCandidate(const RecordedQuery& q, const btVector3& lo, const btVector3& hi,
                                 std::uint32_t skip, F&& visit) {
    const Body* skipped = &bodies_[skip];
    index_.Visit(q.mask, true, q.triggers, lo, hi, [&](Body& b) {
        if (&b != skipped) visit(b);
    });
}

void RawReplay::Ask(const RecordedQuery& q, std::uint32_t skip) {
    // A kind that is switched off adds to neither the query count nor the answer count.
    if (!(kinds_ & QueryBit(q.kind))) return;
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
    // Serial 0 is a miss. When both sides miss, the distance is not compared, as best still holds
    // its huge starting value.
    Check(best.serial == q.answer &&
          (!best.serial || std::abs(best.distance - q.distance) <= kSameDistance));
}

void RawReplay::Sweep(const RecordedQuery& q, std::uint32_t skip) {
    const exact::Shape mover = ProbeOf(q);
    const btScalar reach = mover.radius + exact::kContactSlop;
    const btVector3 move = q.direction * q.length, grow(reach, reach, reach);
    btVector3 lo = mover.a, hi = mover.a;
    // The box spans both ends of the shape at the start and at the end of its way; grow then adds
    // its thickness.
    for (const btVector3& p : {mover.b, mover.a + move, mover.b + move}) lo.setMin(p), hi.setMax(p);
    Nearest best;
    ForEachCandidate(q, lo - grow, hi + grow, skip, [&](const Body& b) {
        // For a shape moving along x, a floor with normal (0, 1, 0) gives a dot product of 0 and
        // is passed over; a wall facing it gives -1 and counts.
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
    // Here the recorded answer is a number of bodies, not a serial, so only the counts are
    // compared.
    Check(found == q.answer);
}

void RawReplay::Check(bool same) {
    // A mismatch is counted and the replay goes on.
    ++answers_;
    mismatches_ += !same;
    seen_ += same;
}

}  // namespace arena::bench::raw
