#pragma once
// SpriteShape: the flat shapes the widget painter draws for sprites, which the game names but
// does not ship as pictures. By name: round ones (a joystick's ring and knob) as discs, health
// sprites as hearts, weapon icons as a pistol's silhouette; anything else, and every filled
// image, as its visible polygon (so radial and linear fills show).

#include "engine/core/Math.h"

#include <vector>

namespace arena {
class Image;
}

namespace arena::app {

class SpriteShape {
public:
    /// Polygons in the image's local space, each filled as a fan from its first point.
    static std::vector<std::vector<Vector2>> Of(Image& image);
};

}  // namespace arena::app
