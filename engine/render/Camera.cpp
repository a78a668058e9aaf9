/*
 * Converts points between world, viewport and screen, and builds the view and projection matrices.
 * Both the projection and the point conversions scale by HalfExtent, so they agree on what is in
 * view, and the screen conversions pass through the viewport by way of pixelRect. Camera space has
 * +Z ahead in the point conversions; worldToCameraMatrix flips it for GL.
 */
#include "engine/render/Camera.h"

#include "engine/core/Screen.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace arena {
namespace {
/// Keeps a divisor away from zero without changing its sign, so a point in the camera's own
/// plane maps far off screen instead of to NaN.
float AwayFromZero(float v) {
    return std::abs(v) < 1e-6f ? (v < 0 ? -1e-6f : 1e-6f) : v;
}
}  // namespace

Camera* Camera::main() {
    for (GameObject* g : GameObject::FindGameObjectsWithTag("MainCamera"))
        for (Camera* c : g->GetComponents<Camera>())
            if (c->isActiveAndEnabled()) return c;
    return nullptr;
}

Vector4 Camera::pixelRect() const {
    const Vector2 screen = Screen::size();
    const float x0 = math::Clamp01(rect.x), y0 = math::Clamp01(rect.y);
    // Clamping the edges rather than the size cuts off what lies outside the screen: x -0.25 with
    // width 0.5 leaves 0 to 0.25, or 200 pixels of 800.
    const float x1 = math::Clamp01(rect.x + rect.z), y1 = math::Clamp01(rect.y + rect.w);
    return {x0 * screen.x, y0 * screen.y, (x1 - x0) * screen.x, (y1 - y0) * screen.y};
}

int Camera::pixelWidth() const {
    // At least 1, so that aspect never divides by zero when the rect is empty.
    return std::max(1, int(std::lround(pixelRect().z)));
}
int Camera::pixelHeight() const {
    return std::max(1, int(std::lround(pixelRect().w)));
}
float Camera::aspect() const {
    return float(pixelWidth()) / float(pixelHeight());
}

Vector2 Camera::HalfExtent() const {
    // A field of view of 90 degrees gives tan(45) = 1, so at aspect 2 the result is (2, 1).
    const float half =
        orthographic ? std::max(orthographicSize, 1e-6f)
                     : std::tan(std::clamp(fieldOfView, 1.0f, 179.0f) * 0.5f * math::kDeg2Rad);
    return {half * aspect(), half};
}

glm::mat4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    glm::mat4 cameraToWorld =
        glm::translate(glm::mat4(1), t.position()) * glm::mat4_cast(t.rotation());
    return glm::scale(glm::mat4(1), {1, 1, -1}) * glm::inverse(cameraToWorld);
}

glm::mat4 Camera::projectionMatrix() const {
    // Far is pushed beyond near because equal planes would divide by zero in either projection.
    const float n = std::max(nearClipPlane, 1e-5f), f = std::max(farClipPlane, n + 1e-3f);
    const Vector2 h = HalfExtent();
    if (orthographic) return glm::ortho(-h.x, h.x, -h.y, h.y, n, f);
    // The frustum is given by its size on the near plane, hence the extents at distance 1 times n.
    return glm::frustum(-h.x * n, h.x * n, -h.y * n, h.y * n, n, f);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Transform& t = transform();
    const Vector3 c = glm::inverse(t.rotation()) * (world - t.position());
    const Vector2 h = HalfExtent();
    // In perspective the view widens with distance: with h.x 1, a point 2 to the right and 4 ahead
    // lands at 0.5 + 0.5 * 2 / 4 = 0.75. A point behind the camera comes out mirrored, and its
    // negative z tells it apart.
    const float d = orthographic ? 1.0f : AwayFromZero(c.z);
    return {0.5f + 0.5f * c.x / (d * h.x), 0.5f + 0.5f * c.y / (d * h.y), c.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& v) const {
    const Vector2 h = HalfExtent();
    const float d = orthographic ? 1.0f : v.z;
    // Undoes WorldToViewportPoint: 0.75 at depth 4 gives (1.5 - 1) * 1 * 4 = 2.
    const Vector3 c{(2 * v.x - 1) * h.x * d, (2 * v.y - 1) * h.y * d, v.z};
    const Transform& t = transform();
    return t.position() + t.rotation() * c;
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
    const Vector4 r = pixelRect();
    return {(s.x - r.x) / std::max(r.z, 1.0f), (s.y - r.y) / std::max(r.w, 1.0f), s.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
    const Vector4 r = pixelRect();
    return {r.x + v.x * r.z, r.y + v.y * r.w, v.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    const float n = std::max(nearClipPlane, 1e-5f);
    const Vector3 origin = ViewportToWorldPoint({viewport.x, viewport.y, n});
    if (orthographic) return {origin, transform().forward()};
    // Perspective rays fan out from the camera's position, while orthographic ones run parallel.
    return {origin, glm::normalize(origin - transform().position())};
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

}  // namespace arena
