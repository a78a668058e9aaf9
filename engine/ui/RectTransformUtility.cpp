/*
 * Turns a screen point into a ray, meets it with the plane of a rectangle, and brings the hit into
 * the rectangle's local space, where the containment test is a plain box check even for rotated or
 * scaled widgets. The steps build on one another, and an output is written only when its call
 * returns true.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace arena {

Ray RectTransformUtility::ScreenPointToRay(Camera* cam, Vector2 screen) {
    if (cam) return cam->ScreenPointToRay({screen.x, screen.y, 0});
    return {{screen.x, screen.y, -100}, {0, 0, 1}};
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(RectTransform& rect, Vector2 screen,
                                                              Camera* cam, Vector3& world) {
    // The layout may still have to move the Transform, whose position and rotation define the
    // plane below.
    rect.Sync();
    const Ray ray = ScreenPointToRay(cam, screen);
    const Transform& t = rect.transform();
    const Vector3 normal = t.rotation() * math::kForward;
    const float facing = glm::dot(ray.direction, normal);
    // A plane seen edge-on has no single meeting point, and the division below would blow up.
    if (std::abs(facing) < 1e-6f) return false;
    const float distance = glm::dot(t.position() - ray.origin, normal) / facing;
    // An overlay ray starts at z = -100 merely as a place to begin, so a widget at z = -150, at
    // distance -50, can still be hit.
    if (cam && distance < 0) return false;  // behind the camera
    world = ray.GetPoint(distance);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(RectTransform& rect, Vector2 screen,
                                                              Camera* cam, Vector2& local) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screen, cam, world)) return false;
    const Vector3 p = rect.transform().InverseTransformPoint(world);
    local = {p.x, p.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(RectTransform& rect, Vector2 screen,
                                                        Camera* cam) {
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rect, screen, cam, local) &&
           rect.rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(Camera* cam, const Vector3& world) {
    if (!cam) return {world.x, world.y};
    const Vector3 s = cam->WorldToScreenPoint(world);
    return {s.x, s.y};
}

}  // namespace arena
