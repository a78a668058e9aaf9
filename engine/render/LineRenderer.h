#pragma once

#include "engine/render/Renderer.h"

#include <span>

namespace arena {

/// A polyline drawn as a camera-facing ribbon through its positions (a laser sight, a beam).
class LineRenderer : public Renderer {
public:
    /// The points, in world space when `useWorldSpace`, else in the object's local space.
    std::vector<Vector3> positions;
    /// Ribbon width at the first and the last point, world units, 0 and up.
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    /// Colour at the first and the last point, blended along the line.
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 1};
    /// Whether `positions` are world points; otherwise they move with the object.
    bool useWorldSpace = true;
    /// Joins the last point back to the first.
    bool loop = false;

    template <class V>
    void Reflect(V& v) {
        Renderer::Reflect(v);
        v.Field("positions", positions);
        v.Field("startWidth", startWidth).Range(0, 1000);
        v.Field("endWidth", endWidth).Range(0, 1000);
        v.Field("startColor", startColor);
        v.Field("endColor", endColor);
        v.Field("useWorldSpace", useWorldSpace);
        v.Field("loop", loop);
    }

    int positionCount() const { return int(positions.size()); }
    /// Grows with points at the origin or drops points from the end; negative counts as 0.
    void SetPositionCount(int count) { positions.resize(std::size_t(std::max(count, 0))); }
    /// An index outside [0, positionCount) is refused with a warning and changes nothing.
    void SetPosition(int index, const Vector3& p);
    /// The point at `index`, or the origin (with a warning) outside [0, positionCount).
    Vector3 GetPosition(int index) const;
    /// Replaces every point; the count becomes the size of `points`.
    void SetPositions(std::span<const Vector3> points) {
        positions.assign(points.begin(), points.end());
    }
    const std::vector<Vector3>& GetPositions() const { return positions; }
    /// The points in world space, whatever `useWorldSpace` says.
    std::vector<Vector3> WorldPositions() const;
    /// Width at fraction t of the line, 0 at the start, 1 at the end.
    float WidthAt(float t) const { return startWidth + (endWidth - startWidth) * t; }
};

}  // namespace arena
