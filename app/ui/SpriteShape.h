#pragma once
// SpriteShape: the flat shapes the widget painter draws for sprites, which the game names but
// does not ship as pictures. By name: panels and buttons ("Rounded...") as rectangles with
// rounded corners, round ones (a joystick's ring and knob) as discs, health sprites as hearts,
// weapon icons as a pistol's silhouette; anything else, and every filled image, as its visible
// polygon (so radial and linear fills show).

#include "engine/core/Math.h"

#include <vector>

namespace arena {
class Image;
}

namespace arena::app {

class SpriteShape {
public:
    /// Corner radius of the rounded panels and buttons, canvas units.
    static constexpr float kCornerRadius = 14;
    /// Polygons in the image's local space, each filled as a fan from its first point.
    static std::vector<std::vector<Vector2>> Of(Image& image);
};

}  // namespace arena::app
