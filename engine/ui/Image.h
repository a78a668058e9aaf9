#pragma once
// Image: a sprite (or a plain rectangle when it has none) drawn in the widget's rectangle and
// tinted by its colour. A Filled image shows only the part its fill amount covers (see
// ImageFill), which is how cooldown dials, health icons and progress bars are drawn.

#include "engine/content/AssetRef.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ImageFill.h"

#include <array>
#include <vector>

namespace arena {

enum class ImageType { Simple, Sliced, Tiled, Filled };

template <>
struct EnumNames<ImageType> {
    static constexpr std::array<const char*, 4> names{"Simple", "Sliced", "Tiled", "Filled"};
};
template <>
struct EnumNames<FillMethod> {
    static constexpr std::array<const char*, 5> names{"Horizontal", "Vertical", "Radial90",
                                                      "Radial180", "Radial360"};
};

/// A picture widget: sprite, tint, and the fill that shows part of it.
class Image : public Graphic {
public:
    /// The picture, "asset:sprites/Name"; empty draws a plain rectangle.
    AssetRef sprite;
    /// How the sprite fills the rectangle; only Filled images use the fill settings.
    ImageType type = ImageType::Simple;
    /// Which way a Filled image grows: along an edge or sweeping round.
    FillMethod fillMethod = FillMethod::Radial360;
    /// Where the fill starts; the values per method are listed in ImageFill.h.
    int fillOrigin = 0;
    /// The part shown when Filled, 0 (nothing) to 1 (all).
    float fillAmount = 1;
    /// Radial fills sweep clockwise.
    bool fillClockwise = true;
    /// Keep the sprite's proportions inside the rectangle.
    bool preserveAspect = false;

    template <class V>
    void Reflect(V& v) {
        v.Field("sprite", sprite);
        Graphic::Reflect(v);
        v.Field("type", type);
        v.Field("fillMethod", fillMethod);
        v.Field("fillOrigin", fillOrigin).Range(0, 3);
        v.Field("fillAmount", fillAmount).Range(0, 1);
        v.Field("fillClockwise", fillClockwise);
        v.Field("preserveAspect", preserveAspect);
    }

    /// Sets the fill, clamped to [0, 1].
    void SetFillAmount(float amount) { fillAmount = math::Clamp01(amount); }
    /// The part of the rectangle drawn, in its local space (the whole rectangle unless Filled).
    std::vector<Vector2> VisiblePolygon();
};

}  // namespace arena
