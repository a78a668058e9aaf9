#pragma once
// Camera: what the screen shows of the world, and the conversions between screen pixels
// (origin at the bottom left), the viewport ((0, 0) bottom left to (1, 1) top right of the
// camera's part of the screen) and world points. The camera looks along its +Z with +Y up;
// a screen or viewport point's z is the distance in front of the camera along that axis.
// Everything here is plain math on the transform and the screen size, so it runs headless.

#include "engine/core/Core.h"

#include <glm/mat4x4.hpp>

namespace arena {

/// A camera: projection settings and the point conversions that game logic needs.
class Camera : public Component {
public:
    /// Vertical field of view in degrees, 1 to 179 (perspective only).
    float fieldOfView = 60;
    /// Nearest distance drawn, in world units, above 0.
    float nearClipPlane = 0.3f;
    /// Farthest distance drawn, in world units, beyond the near plane.
    float farClipPlane = 1000;
    /// Parallel projection instead of perspective.
    bool orthographic = false;
    /// Half the height of the view in world units (orthographic only), above 0.
    float orthographicSize = 5;
    /// The part of the screen drawn to: (x, y, width, height), each 0 to 1 of the screen.
    Vector4 rect{0, 0, 1, 1};
    /// Cameras with a higher depth draw later, on top.
    float depth = 0;
    /// Colour the view is cleared to before drawing.
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};

    template <class V>
    void Reflect(V& v) {
        v.Field("fieldOfView", fieldOfView).Range(1, 179);
        v.Field("nearClipPlane", nearClipPlane).Range(0.0001, 100000);
        v.Field("farClipPlane", farClipPlane).Range(0.001, 1000000);
        v.Field("orthographic", orthographic);
        v.Field("orthographicSize", orthographicSize).Range(0.001, 100000);
        v.Field("rect", rect);
        v.Field("depth", depth).Range(-1000, 1000);
        v.Field("backgroundColor", backgroundColor);
    }

    /// The first active, enabled camera tagged "MainCamera", in creation order; or null.
    static Camera* main();

    /// The camera's part of the screen in pixels: (x, y, width, height).
    Vector4 pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    /// Width over height of the camera's part of the screen.
    float aspect() const;

    /// World to camera space for the renderer (right-handed, looking along -Z, as GL expects).
    glm::mat4 worldToCameraMatrix() const;
    /// Camera space to clip space, GL conventions (depth -1 to 1).
    glm::mat4 projectionMatrix() const;

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    /// The ray from the near plane through a screen point (its z is ignored).
    Ray ScreenPointToRay(const Vector3& screen) const;
    Ray ViewportPointToRay(const Vector3& viewport) const;

private:
    /// Half the view's width and height at distance 1 (perspective) or in units (orthographic).
    Vector2 HalfExtent() const;
};

}  // namespace arena
