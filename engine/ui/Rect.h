#pragma once
// Rect: an axis-aligned rectangle by its lower-left corner and size (canvas units unless said).

#include "engine/core/Math.h"

namespace arena {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    /// Edges included, so a point on the border of two widgets hits both.
    bool Contains(Vector2 p) const {
        return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height;
    }
    /// The point at fractions `t` of the size from the lower-left corner.
    Vector2 PointAt(Vector2 t) const { return min() + size() * t; }
    bool operator==(const Rect&) const = default;
};

}  // namespace arena
