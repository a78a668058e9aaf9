#pragma once
// Conversions between screen points, points in a widget's rectangle and world points. The
// camera is the canvas's event camera: null for a screen-space overlay canvas, whose world
// space is screen pixels.

#include "engine/core/Math.h"

namespace arena {

class Camera;
class RectTransform;

class RectTransformUtility {
public:
    /// The ray a screen point stands for: through `cam`, or straight into an overlay.
    static Ray ScreenPointToRay(Camera* cam, Vector2 screen);
    /// Where that ray meets the plane of `rect`; false when it runs parallel or away from it.
    static bool ScreenPointToWorldPointInRectangle(RectTransform& rect, Vector2 screen, Camera* cam,
                                                   Vector3& world);
    /// The same point in the rectangle's local space (its pivot at the origin, canvas units).
    static bool ScreenPointToLocalPointInRectangle(RectTransform& rect, Vector2 screen, Camera* cam,
                                                   Vector2& local);
    static bool RectangleContainsScreenPoint(RectTransform& rect, Vector2 screen, Camera* cam);
    /// A world point in screen pixels (an overlay's world space already is).
    static Vector2 WorldToScreenPoint(Camera* cam, const Vector3& world);
};

}  // namespace arena
