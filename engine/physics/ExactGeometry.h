#pragma once
// The closed-form pieces ExactShapes is built from: rays against spheres, capsules and boxes
// (sharp or rounded), a segment moving against a segment, and closest points. Rays here run
// from `o` along the unit `u` up to `len`; boxes sit at the origin of their own frame with half
// extents `h`. Internal to the physics subsystem.

#include <LinearMath/btVector3.h>

#include <cstdint>

namespace arena::exact::geometry {

/// How a ray meets a solid: not at all, inside it from the start, or entering it at `t`
/// (distance along the ray) through a surface with outward normal `n`.
struct Entry {
    enum class State : std::uint8_t { Miss, Inside, Hit };
    State state = State::Miss;
    btScalar t = 0;
    btVector3 n{0, 0, 0};

    static Entry Miss() { return {}; }
    static Entry Inside() { return {State::Inside, 0, {0, 0, 0}}; }
    static Entry At(btScalar t, const btVector3& n) { return {State::Hit, t, n}; }
    bool hit() const { return state == State::Hit; }
    bool inside() const { return state == State::Inside; }
    /// This entry with its normal turned round (the solid seen from the other side).
    Entry Flipped() const { return {state, t, -n}; }
};

/// Whichever of the two comes first along the ray (inside before any hit).
Entry First(const Entry& a, const Entry& b);

Entry RaySphere(const btVector3& o, const btVector3& u, btScalar len, const btVector3& c,
                btScalar r);
/// The capsule of end-sphere centres a, b and radius r.
Entry RayCapsule(const btVector3& o, const btVector3& u, btScalar len, const btVector3& a,
                 const btVector3& b, btScalar r);
/// The sharp box of half extents h.
Entry RayBox(const btVector3& o, const btVector3& u, btScalar len, const btVector3& h);
/// Every point within r of the box of half extents h.
Entry RayRoundedBox(const btVector3& o, const btVector3& u, btScalar len, const btVector3& h,
                    btScalar r);
/// The segment p0..p1 moving along u up to len against the segment q0..q1, touching once they
/// come within r; the normal points from q towards p. The caller has made sure they are
/// farther apart than r at the start.
Entry MovingSegment(const btVector3& p0, const btVector3& p1, const btVector3& u, btScalar len,
                    const btVector3& q0, const btVector3& q1, btScalar r);
/// The segment p0..p1 moving along u up to len against the box h rounded by r; the same
/// condition at the start.
Entry MovingSegmentBox(const btVector3& p0, const btVector3& p1, const btVector3& u,
                       btScalar len, const btVector3& h, btScalar r);

/// How far apart two cores are and which way: `normal` points from the second towards the
/// first; `distance` is negative when they overlap (by the depth, for boxes).
struct Gap {
    btScalar distance = 0;
    btVector3 normal{0, 0, 0};
};

/// The parameter (0 to 1) of the point of segment a..b nearest p.
btScalar NearestOnSegment(const btVector3& p, const btVector3& a, const btVector3& b);
/// The parameters of the nearest points of segments p0..p1 (s) and q0..q1 (t).
void NearestOfSegments(const btVector3& p0, const btVector3& p1, const btVector3& q0,
                       const btVector3& q1, btScalar& s, btScalar& t);
Gap PointPoint(const btVector3& p, const btVector3& q);
Gap SegmentSegment(const btVector3& p0, const btVector3& p1, const btVector3& q0,
                   const btVector3& q1);
/// A point against the box h; inside, the depth to the nearest face, whose normal it gives.
Gap PointBox(const btVector3& p, const btVector3& h);
/// A segment against the box h. Only distances up to `reach` are exact: a segment farther
/// off reports some distance above it.
Gap SegmentBox(const btVector3& p0, const btVector3& p1, const btVector3& h, btScalar reach);

}  // namespace arena::exact::geometry
