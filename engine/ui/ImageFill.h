#pragma once
// ImageFill: the part of an image that a fill amount shows, as a polygon in the unit square
// ((0, 0) bottom left, (1, 1) top right) for the renderer to draw as a fan from its first
// point.
//
// Horizontal and vertical fills grow from the origin edge. Radial fills sweep an angle of
// fillAmount x 90, 180 or 360 degrees about a centre: a corner (Radial90), the middle of an
// edge (Radial180) or the middle (Radial360). Going clockwise the sweep starts at:
//   Radial90:  BottomLeft from straight up, TopLeft from the right, TopRight from straight
//              down, BottomRight from the left;
//   Radial180: Bottom from the left, Left from straight up, Top from the right, Right from
//              straight down;
//   Radial360: Bottom, Right, Top or Left from that side.
// Counter-clockwise sweeps start from the other end of the same arc.

#include "engine/core/Math.h"

#include <array>
#include <vector>

namespace arena {

enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

/// Origins by method: Horizontal Left=0 Right=1; Vertical Bottom=0 Top=1; Radial90 BottomLeft=0
/// TopLeft=1 TopRight=2 BottomRight=3; Radial180 Bottom=0 Left=1 Top=2 Right=3; Radial360
/// Bottom=0 Right=1 Top=2 Left=3.
class ImageFill {
public:
    /// The shown part; empty for an amount of 0 (amounts are clamped to [0, 1]).
    static std::vector<Vector2> Polygon(FillMethod method, int origin, float amount,
                                        bool clockwise);
    /// Area of a polygon (the shoelace formula), for checks and tests.
    static float Area(const std::vector<Vector2>& polygon);

private:
    static std::vector<Vector2> Radial(Vector2 centre, float startDegrees, float sweepDegrees,
                                       bool clockwise);
    static Vector2 BoundaryPoint(Vector2 centre, float degrees);
};

}  // namespace arena
