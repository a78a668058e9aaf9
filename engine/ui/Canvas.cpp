#include "engine/ui/Canvas.h"

#include "engine/input/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

namespace arena {

void Canvas::Awake() {
    // A canvas brings the widget system with it. Scenes usually come with it installed at
    // start-up (InstallUi); this covers a world that never did.
    UiSystem::Of(World::Current());
    Rect();
}

RectTransform& Canvas::Rect() {
    RectTransform* r = GetComponent<RectTransform>();
    return r ? *r : *gameObject().AddComponent<RectTransform>();
}

float Canvas::effectiveScaleFactor() const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return std::max(scaleFactor, 1e-4f);
    const Vector2 screen = Screen::size();
    const float w = std::log2(screen.x / std::max(referenceResolution.x, 1.0f));
    const float h = std::log2(screen.y / std::max(referenceResolution.y, 1.0f));
    return std::pow(2.0f, w + (h - w) * math::Clamp01(matchWidthOrHeight));
}

Camera* Canvas::eventCamera() const {
    return renderMode == RenderMode::ScreenSpaceCamera ? worldCamera.Get() : nullptr;
}

Canvas* Canvas::RootOf(const GameObject& object) {
    Canvas* root = nullptr;
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (Canvas* c = t->gameObject().GetComponent<Canvas>()) root = c;
    return root;
}

void Canvas::Layout() {
    RectTransform& r = Rect();
    const float s = effectiveScaleFactor();
    const Vector2 screen = Screen::size();
    r.anchorMin = r.anchorMax = r.pivot = {0.5f, 0.5f};
    r.sizeDelta = screen / s;
    Transform& t = transform();
    Camera* cam = eventCamera();
    // Without its camera a camera canvas falls back to covering the screen like an overlay.
    float scale = s;
    Vector3 position{screen.x * 0.5f, screen.y * 0.5f, 0};
    Quaternion rotation = math::Identity();
    if (cam) {
        const float d = std::max(planeDistance, cam->nearClipPlane);
        const Vector3 top = cam->ViewportToWorldPoint({0.5f, 1, d}),
                      bottom = cam->ViewportToWorldPoint({0.5f, 0, d});
        scale = glm::length(top - bottom) / r.sizeDelta.y;
        position = cam->ViewportToWorldPoint({0.5f, 0.5f, d});
        rotation = cam->transform().rotation();
    }
    t.SetPositionAndRotation(position, rotation);
    const Vector3 parentScale = t.parent() ? t.parent()->lossyScale() : Vector3(1);
    t.localScale = Vector3(scale, scale, scale) / parentScale;
}

}  // namespace arena
