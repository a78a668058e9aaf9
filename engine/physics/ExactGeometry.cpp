// Rays against spheres, capsules and boxes, and segments moving against segments and boxes.
//
// Every piece works in distances along a unit direction, and measures how close a ray passes a
// centre or an axis from the point of nearest approach rather than by the quadratic's
// discriminant, which loses most of its digits when the ray starts far from a small shape.

#include "engine/physics/ExactGeometry.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace arena::exact::geometry {
namespace {

constexpr btScalar kParallel = 1e-12f;

btVector3 Unit(const btVector3& v) {
    const btScalar l = v.length();
    return l > 0 ? v / l : btVector3(0, 0, 0);
}

/// The stretch of the line o + t·u (any t) inside the box of half extents e, and the axis it
/// comes in through (-1 when it runs parallel to every face).
struct Span {
    btScalar enter = -BT_LARGE_FLOAT, leave = BT_LARGE_FLOAT;
    int axis = -1;
};

bool Slabs(const btVector3& o, const btVector3& u, const btVector3& e, Span& s) {
    s = Span{};
    for (int i = 0; i < 3; ++i) {
        if (std::abs(u[i]) < kParallel) {
            if (std::abs(o[i]) > e[i]) return false;  // parallel to the slab and outside it
            continue;
        }
        btScalar a = (-e[i] - o[i]) / u[i], b = (e[i] - o[i]) / u[i];
        if (a > b) std::swap(a, b);
        if (a > s.enter) s.enter = a, s.axis = i;
        s.leave = std::min(s.leave, b);
    }
    return s.enter <= s.leave;
}

/// The outward normal of the face a ray along u comes in through on `axis`.
btVector3 FaceNormal(int axis, const btVector3& u) {
    btVector3 n(0, 0, 0);
    n[axis] = u[axis] > 0 ? -1 : 1;
    return n;
}

/// The round side of the cylinder around a..b (its ends belong to the capsule's spheres).
Entry RayCylinderSide(const btVector3& o, const btVector3& u, btScalar len, const btVector3& a,
                      const btVector3& b, btScalar r) {
    const btVector3 axis = b - a;
    const btScalar axisLength = axis.length();
    if (axisLength < 1e-6f) return Entry::Miss();
    const btVector3 w = axis / axisLength;
    const btVector3 m = o - a;
    // Across the axis the problem is a ray against a circle.
    const btVector3 mAcross = m - w * m.dot(w), uAcross = u - w * u.dot(w);
    const btScalar speed2 = uAcross.length2();
    if (speed2 < kParallel) return Entry::Miss();  // along the axis: only the ends can be met
    const btScalar nearest = -mAcross.dot(uAcross) / speed2;
    const btScalar miss2 = (mAcross + uAcross * nearest).length2();
    if (miss2 > r * r) return Entry::Miss();
    const btScalar t = nearest - std::sqrt((r * r - miss2) / speed2);
    if (t < 0 || t > len) return Entry::Miss();
    const btScalar along = (m + u * t).dot(w);
    if (along < 0 || along > axisLength) return Entry::Miss();
    return Entry::At(t, Unit(mAcross + uAcross * t));
}

/// The flat middle of the parallelogram {q(v) - p(w)} thickened by r on both sides: what a
/// segment moving along u meets of another segment away from both ends.
Entry MovingFace(const btVector3& p0, const btVector3& p1, const btVector3& u, btScalar len,
                 const btVector3& q0, const btVector3& q1, btScalar r) {
    const btVector3 p = p1 - p0, q = q1 - q0;
    btVector3 n = p.cross(q);
    const btScalar n2 = n.length2();
    if (n2 <= 1e-10f * p.length2() * q.length2() || n2 <= 0) return Entry::Miss();
    n /= std::sqrt(n2);
    const btVector3 x0 = q0 - p0;
    const btScalar side = -x0.dot(n);  // where the ray starts, seen from the face's plane
    const btScalar approach = side > 0 ? -u.dot(n) : u.dot(n);
    if (std::abs(side) <= r || approach <= 0) return Entry::Miss();
    const btScalar t = (std::abs(side) - r) / approach;
    if (t > len) return Entry::Miss();
    // Where the ray meets the thickened face, in the parallelogram's own coordinates.
    const btVector3 rel = u * t - x0;
    const btScalar pp = p.dot(p), qq = q.dot(q), pq = p.dot(q);
    const btScalar rp = rel.dot(p), rq = rel.dot(q);
    const btScalar det = pq * pq - pp * qq;
    const btScalar v = (pq * rp - pp * rq) / det, w = (qq * rp - pq * rq) / det;
    if (v < 0 || v > 1 || w < 0 || w > 1) return Entry::Miss();
    return Entry::At(t, side > 0 ? n : -n);
}

/// The corner of the box h on the side of p along every axis.
btVector3 CornerTowards(const btVector3& p, const btVector3& h) {
    return {std::copysign(h.x(), p.x()), std::copysign(h.y(), p.y()), std::copysign(h.z(), p.z())};
}

/// Calls f(a, b) for each of the twelve edges of the box h.
template <class F>
void ForEachEdge(const btVector3& h, F&& f) {
    for (int k = 0; k < 3; ++k)
        for (int corner = 0; corner < 4; ++corner) {
            btVector3 a;
            a[k] = -h[k];
            a[(k + 1) % 3] = corner & 1 ? h[(k + 1) % 3] : -h[(k + 1) % 3];
            a[(k + 2) % 3] = corner & 2 ? h[(k + 2) % 3] : -h[(k + 2) % 3];
            btVector3 b = a;
            b[k] = h[k];
            f(a, b);
        }
}

struct Bounds {
    btVector3 lo, hi;
    bool Touches(const btVector3& a, const btVector3& b) const {
        btVector3 l = a, h = a;
        l.setMin(b);
        h.setMax(b);
        return lo.x() <= h.x() && l.x() <= hi.x() && lo.y() <= h.y() && l.y() <= hi.y() &&
               lo.z() <= h.z() && l.z() <= hi.z();
    }
};

/// The box round everything the segment p0..p1 passes moving along u up to len, grown by r.
Bounds SweptBounds(const btVector3& p0, const btVector3& p1, const btVector3& u, btScalar len,
                   btScalar r) {
    Bounds b{p0, p0};
    for (const btVector3& p : {p1, p0 + u * len, p1 + u * len}) b.lo.setMin(p), b.hi.setMax(p);
    const btVector3 grow(r, r, r);
    return {b.lo - grow, b.hi + grow};
}

/// A segment through the box h: the shortest way out (the separating axis of least overlap
/// among the box's faces and the segment crossed with its edges) and how deep it is.
Gap SegmentInBox(const btVector3& p0, const btVector3& p1, const btVector3& h) {
    const btVector3 centre = (p0 + p1) * 0.5f, half = (p1 - p0) * 0.5f;
    Gap best{-BT_LARGE_FLOAT, {0, 1, 0}};
    auto tryAxis = [&](btVector3 axis) {
        const btScalar l2 = axis.length2();
        if (l2 < 1e-10f) return;
        axis /= std::sqrt(l2);
        const btScalar c = centre.dot(axis);
        const btScalar reach = std::abs(half.dot(axis)) + std::abs(h.x() * axis.x()) +
                               std::abs(h.y() * axis.y()) + std::abs(h.z() * axis.z());
        const btScalar overlap = reach - std::abs(c);
        if (-overlap > best.distance) best = {-overlap, c >= 0 ? axis : -axis};
    };
    for (int i = 0; i < 3; ++i) {
        btVector3 e(0, 0, 0);
        e[i] = 1;
        tryAxis(e);
        tryAxis(half.cross(e));
    }
    return best;
}

}  // namespace

Entry First(const Entry& a, const Entry& b) {
    if (a.inside() || b.inside()) return Entry::Inside();
    if (!a.hit()) return b;
    if (!b.hit()) return a;
    return b.t < a.t ? b : a;
}

Entry RaySphere(const btVector3& o, const btVector3& u, btScalar len, const btVector3& c,
                btScalar r) {
    const btVector3 m = o - c;
    if (m.length2() <= r * r) return Entry::Inside();
    const btScalar along = m.dot(u);
    if (along >= 0) return Entry::Miss();  // outside and heading away
    const btScalar miss2 = (m - u * along).length2();
    if (miss2 > r * r) return Entry::Miss();
    const btScalar t = std::max<btScalar>(0, -along - std::sqrt(r * r - miss2));
    if (t > len) return Entry::Miss();
    return Entry::At(t, Unit(m + u * t));
}

Entry RayCapsule(const btVector3& o, const btVector3& u, btScalar len, const btVector3& a,
                 const btVector3& b, btScalar r) {
    if ((o - a.lerp(b, NearestOnSegment(o, a, b))).length2() <= r * r) return Entry::Inside();
    const Entry ends = First(RaySphere(o, u, len, a, r), RaySphere(o, u, len, b, r));
    return First(ends, RayCylinderSide(o, u, len, a, b, r));
}

Entry RayBox(const btVector3& o, const btVector3& u, btScalar len, const btVector3& h) {
    Span s;
    if (!Slabs(o, u, h, s) || s.leave < 0 || s.enter > len) return Entry::Miss();
    if (s.enter < 0 || s.axis < 0) return Entry::Inside();
    return Entry::At(s.enter, FaceNormal(s.axis, u));
}

Entry RayRoundedBox(const btVector3& o, const btVector3& u, btScalar len, const btVector3& h,
                    btScalar r) {
    // The rounded box lies inside the box grown by r; where the ray comes into that tells which
    // part it can meet first (a face, the capsule along an edge, or the three edges at a corner).
    Span s;
    if (!Slabs(o, u, h + btVector3(r, r, r), s) || s.leave < 0 || s.enter > len)
        return Entry::Miss();
    const btScalar t = std::max<btScalar>(s.enter, 0);
    const btVector3 p = o + u * t;
    int outside = 0, across = 0;
    for (int i = 0; i < 3; ++i)
        if (std::abs(p[i]) > h[i]) ++outside;
        else across = i;
    if (outside <= 1)
        return s.enter <= 0 || s.axis < 0 ? Entry::Inside() : Entry::At(t, FaceNormal(s.axis, u));
    const btVector3 corner = CornerTowards(p, h);
    auto edge = [&](int k) {
        btVector3 other = corner;
        other[k] = -corner[k];
        return RayCapsule(o, u, len, corner, other, r);
    };
    if (outside == 2) return edge(across);
    return First(First(edge(0), edge(1)), edge(2));
}

Entry MovingSegment(const btVector3& p0, const btVector3& p1, const btVector3& u, btScalar len,
                    const btVector3& q0, const btVector3& q1, btScalar r) {
    // Seen from p, q sweeps a parallelogram: its four edges are an end of one segment against
    // the other, and its middle is where neither end takes part.
    Entry best = First(RayCapsule(p0, u, len, q0, q1, r), RayCapsule(p1, u, len, q0, q1, r));
    best = First(best, RayCapsule(q0, -u, len, p0, p1, r).Flipped());
    best = First(best, RayCapsule(q1, -u, len, p0, p1, r).Flipped());
    return First(best, MovingFace(p0, p1, u, len, q0, q1, r));
}

Entry MovingSegmentBox(const btVector3& p0, const btVector3& p1, const btVector3& u,
                       btScalar len, const btVector3& h, btScalar r) {
    const btVector3 axis = p1 - p0;
    // Moving along its own line, the segment's leading end meets the box first.
    if (axis.cross(u).length2() <= 1e-10f * axis.length2())
        return RayRoundedBox(axis.dot(u) > 0 ? p1 : p0, u, len, h, r);
    const Bounds swept = SweptBounds(p0, p1, u, len, r);
    if (!swept.Touches(-h, h)) return Entry::Miss();
    // A face is first met by an end of the segment; anything else by the segment against an
    // edge of the box.
    Entry best = First(RayRoundedBox(p0, u, len, h, r), RayRoundedBox(p1, u, len, h, r));
    ForEachEdge(h, [&](const btVector3& a, const btVector3& b) {
        if (best.inside() || !swept.Touches(a, b)) return;
        best = First(best, MovingSegment(p0, p1, u, best.hit() ? best.t : len, a, b, r));
    });
    return best;
}

// ---- closest points -------------------------------------------------------------------------

btScalar NearestOnSegment(const btVector3& p, const btVector3& a, const btVector3& b) {
    const btVector3 ab = b - a;
    const btScalar l2 = ab.length2();
    return l2 > 0 ? std::clamp<btScalar>((p - a).dot(ab) / l2, 0, 1) : 0;
}

void NearestOfSegments(const btVector3& p0, const btVector3& p1, const btVector3& q0,
                       const btVector3& q1, btScalar& s, btScalar& t) {
    const btVector3 d1 = p1 - p0, d2 = q1 - q0, r = p0 - q0;
    const btScalar a = d1.length2(), e = d2.length2(), f = d2.dot(r);
    s = t = 0;
    if (a <= kParallel && e <= kParallel) return;
    if (a <= kParallel) {
        t = std::clamp<btScalar>(f / e, 0, 1);
        return;
    }
    const btScalar c = d1.dot(r);
    if (e <= kParallel) {
        s = std::clamp<btScalar>(-c / a, 0, 1);
        return;
    }
    const btScalar b = d1.dot(d2), denom = a * e - b * b;
    s = denom > 0 ? std::clamp<btScalar>((b * f - c * e) / denom, 0, 1) : 0;
    t = (b * s + f) / e;
    if (t < 0) t = 0, s = std::clamp<btScalar>(-c / a, 0, 1);
    else if (t > 1) t = 1, s = std::clamp<btScalar>((b - c) / a, 0, 1);
}

Gap PointPoint(const btVector3& p, const btVector3& q) {
    const btVector3 d = p - q;
    const btScalar l = d.length();
    return {l, l > 0 ? d / l : btVector3(0, 0, 0)};
}

Gap SegmentSegment(const btVector3& p0, const btVector3& p1, const btVector3& q0,
                   const btVector3& q1) {
    btScalar s, t;
    NearestOfSegments(p0, p1, q0, q1, s, t);
    return PointPoint(p0.lerp(p1, s), q0.lerp(q1, t));
}

Gap PointBox(const btVector3& p, const btVector3& h) {
    btVector3 c = p;
    c.setMax(-h);
    c.setMin(h);
    if (c != p) return PointPoint(p, c);
    // Inside: the nearest face is the way out.
    int axis = 0;
    btScalar depth = BT_LARGE_FLOAT;
    for (int i = 0; i < 3; ++i)
        if (h[i] - std::abs(p[i]) < depth) depth = h[i] - std::abs(p[i]), axis = i;
    btVector3 n(0, 0, 0);
    n[axis] = p[axis] >= 0 ? 1 : -1;
    return {-depth, n};
}

Gap SegmentBox(const btVector3& p0, const btVector3& p1, const btVector3& h, btScalar reach) {
    const btVector3 axis = p1 - p0;
    const btScalar length = axis.length();
    const btVector3 u = length > 0 ? axis / length : btVector3(0, 0, 0);
    Span s;
    if (!Slabs(p0, u, h + btVector3(reach, reach, reach), s) || s.leave < 0 || s.enter > length)
        return {2 * reach + 1, {0, 0, 0}};  // not even the grown box is within reach
    if (Slabs(p0, u, h, s) && s.leave >= 0 && s.enter <= length) return SegmentInBox(p0, p1, h);
    // Apart, the nearest points are an end and the box, or the segment and an edge.
    Gap best = PointBox(p0, h);
    if (const Gap g = PointBox(p1, h); g.distance < best.distance) best = g;
    ForEachEdge(h, [&](const btVector3& a, const btVector3& b) {
        if (const Gap g = SegmentSegment(p0, p1, a, b); g.distance < best.distance) best = g;
    });
    return best;
}

}  // namespace arena::exact::geometry
