#pragma once
// Canvas: the top of a widget tree, scaled to the window.
//
// Screen-space overlay (the default): the canvas covers the screen and a widget's world
// position is its position in screen pixels, so no camera is needed to hit-test it. With
// screen-space camera, the canvas stands `planeDistance` in front of `worldCamera`, filling
// its view, and screen points are turned into canvas points through that camera.
//
// Scaling to the window: with ScaleWithScreenSize the canvas is `referenceResolution` units
// across a screen of that size, and on other screens it grows by the width's ratio, the
// height's ratio, or a blend of the two by `matchWidthOrHeight` (0 width, 1 height; blended in
// log space, so a screen twice as wide and half as high keeps the scale at 0.5).

#include "engine/core/Core.h"
#include "engine/render/Camera.h"

#include <array>
#include <vector>

namespace arena {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };
enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

template <>
struct EnumNames<RenderMode> {
    static constexpr std::array<const char*, 2> names{"ScreenSpaceOverlay", "ScreenSpaceCamera"};
};
template <>
struct EnumNames<ScaleMode> {
    static constexpr std::array<const char*, 2> names{"ConstantPixelSize", "ScaleWithScreenSize"};
};

class RectTransform;

/// The top of a widget tree: how it covers the screen and how it scales with the window.
class Canvas : public Component {
public:
    /// Over the screen, or in front of a camera.
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    /// The camera a ScreenSpaceCamera canvas stands in front of (overlay: unused).
    Ref<Camera> worldCamera;
    /// Distance in world units from `worldCamera` (ScreenSpaceCamera), above 0.
    float planeDistance = 100;
    /// Canvases with a higher order draw later and take pointer hits first.
    int sortingOrder = 0;
    /// Fixed scale, or scaled to the screen against the reference resolution.
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    /// Canvas units per screen pixel with ConstantPixelSize, above 0.
    float scaleFactor = 1;
    /// The screen size in pixels the layout was made for (ScaleWithScreenSize).
    Vector2 referenceResolution{1280, 720};
    /// 0 follows the width's ratio, 1 the height's, between blends them (ScaleWithScreenSize).
    float matchWidthOrHeight = 0;

    template <class V>
    void Reflect(V& v) {
        v.Field("renderMode", renderMode);
        v.Field("worldCamera", worldCamera);
        v.Field("planeDistance", planeDistance).Range(0.001, 100000);
        v.Field("sortingOrder", sortingOrder).Range(-32768, 32767);
        v.Field("uiScaleMode", uiScaleMode);
        v.Field("scaleFactor", scaleFactor).Range(0.001, 1000);
        v.Field("referenceResolution", referenceResolution);
        v.Field("matchWidthOrHeight", matchWidthOrHeight).Range(0, 1);
    }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Screen pixels per canvas unit, as scaled to the current screen.
    float effectiveScaleFactor() const;
    /// The camera screen points go through for this canvas: null for an overlay.
    Camera* eventCamera() const;
    /// The canvas at the top of the widget tree `object` is in, or null.
    static Canvas* RootOf(const GameObject& object);
    /// Enabled canvases at the top of their trees, by sorting order, then creation order.
    static std::vector<Canvas*> RootCanvases();

    /// Sizes the canvas's rectangle to the screen and places it; run every frame and on use.
    void Layout();

private:
    RectTransform& Rect();

    /// What the last layout was made for, so an unchanged canvas is not laid out again.
    struct Placement {
        Vector2 screen{0};
        float scale = 0;
        Vector3 cameraPosition{0};
        Quaternion cameraRotation{1, 0, 0, 0};
        float distance = 0;
        bool withCamera = false;
        bool operator==(const Placement&) const = default;
    };
    void Place(Camera* cam, const Placement& p);

    Placement placed_{{-1, -1}};
    Ref<RectTransform> rect_;
    static inline ClassWide<std::vector<Ref<Canvas>>> enabled_;
};

}  // namespace arena
