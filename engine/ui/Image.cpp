/*
 * Takes the shown part of the image as points in the unit square and maps them onto the laid-out
 * rectangle; a Filled image at amount 0 yields no points.
 */
#include "engine/ui/Image.h"

#include "engine/ui/RectTransform.h"

namespace arena {

std::vector<Vector2> Image::VisiblePolygon() {
    const Rect r = rectTransform().rect();
    std::vector<Vector2> unit =
        type == ImageType::Filled
            ? ImageFill::Polygon(fillMethod, fillOrigin, fillAmount, fillClockwise)
            : std::vector<Vector2>{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (Vector2& p : unit) p = r.PointAt(p);
    return unit;
}

}  // namespace arena
