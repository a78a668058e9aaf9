/*
 * Keeps the list of enabled canvases and fits a canvas to the screen. Layout sizes the rectangle
 * in canvas units, then Place sets position, rotation and scale, but only when the screen, scale
 * or camera inputs differ from the last placement. RootCanvases filters and sorts the shared
 * enabled_ list that OnEnable and OnDisable maintain, so a nested canvas is left out of it.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Screen.h"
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
    if (!rect_) rect_ = GetComponent<RectTransform>();
    if (!rect_) rect_ = gameObject().AddComponent<RectTransform>();
    return *rect_;
}

void Canvas::OnEnable() {
    enabled_.get().push_back(Ref<Canvas>(this));
}

void Canvas::OnDisable() {
    // References to destroyed canvases are dropped along with this one.
    std::erase_if(enabled_.get(), [this](const Ref<Canvas>& c) { return c.Get() == this || !c; });
}

std::vector<Canvas*> Canvas::RootCanvases() {
    std::vector<Canvas*> roots;
    for (const Ref<Canvas>& c : enabled_.get())
        if (Canvas* canvas = c.Get();
            canvas && canvas->isActiveAndEnabled() && RootOf(canvas->gameObject()) == canvas)
            roots.push_back(canvas);
    // Lowest order comes first, so the topmost canvas is last. Equal orders fall back to the
    // creation serial, which keeps the result repeatable.
    std::stable_sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) {
        return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder
                                                  : a->Id().serial < b->Id().serial;
    });
    return roots;
}

float Canvas::effectiveScaleFactor() const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return std::max(scaleFactor, 1e-4f);
    const Vector2 screen = Screen::size();
    const float w = std::log2(screen.x / std::max(referenceResolution.x, 1.0f));
    const float h = std::log2(screen.y / std::max(referenceResolution.y, 1.0f));
    // Blending logarithms blends the ratios by multiplication. On 2560x720 against 1280x720, w is
    // 1 and h is 0, so a match of 0.5 gives 2^0.5, about 1.41.
    return std::pow(2.0f, w + (h - w) * math::Clamp01(matchWidthOrHeight));
}

Camera* Canvas::eventCamera() const {
    return renderMode == RenderMode::ScreenSpaceCamera ? worldCamera.Get() : nullptr;
}

Canvas* Canvas::RootOf(const GameObject& object) {
    // The climb does not stop at the first canvas found, so the outermost one wins.
    Canvas* root = nullptr;
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (Canvas* c = t->gameObject().GetComponent<Canvas>()) root = c;
    return root;
}

void Canvas::Layout() {
    RectTransform& r = Rect();
    Camera* cam = eventCamera();
    const Placement now{Screen::size(),
                        effectiveScaleFactor(),
                        cam ? cam->transform().position() : Vector3(0),
                        cam ? cam->transform().rotation() : math::Identity(),
                        planeDistance,
                        cam != nullptr};
    r.anchorMin = r.anchorMax = r.pivot = {0.5f, 0.5f};
    r.sizeDelta = now.screen / now.scale;
    if (now == placed_) return;
    placed_ = now;
    Place(cam, now);
}

void Canvas::Place(Camera* cam, const Placement& p) {
    // Without its camera a camera canvas falls back to covering the screen like an overlay.
    float scale = p.scale;
    Vector3 position{p.screen.x * 0.5f, p.screen.y * 0.5f, 0};
    Quaternion rotation = math::Identity();
    if (cam) {
        // A plane nearer than the near clip plane would not be drawn.
        const float d = std::max(planeDistance, cam->nearClipPlane);
        const Vector3 top = cam->ViewportToWorldPoint({0.5f, 1, d}),
                      bottom = cam->ViewportToWorldPoint({0.5f, 0, d});
        // World height of the view at that depth over the canvas height in units: 100 world units
        // over 1440 / 2 = 720 gives about 0.139.
        scale = glm::length(top - bottom) / (p.screen.y / p.scale);
        position = cam->ViewportToWorldPoint({0.5f, 0.5f, d});
        rotation = cam->transform().rotation();
    }
    Transform& t = transform();
    t.SetPositionAndRotation(position, rotation);
    // localScale is relative to the parent, so the parent's world scale is divided out.
    const Vector3 parentScale = t.parent() ? t.parent()->lossyScale() : Vector3(1);
    t.localScale = Vector3(scale, scale, scale) / parentScale;
}

}  // namespace arena
