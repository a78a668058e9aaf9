/*
 * Converts a pointer position to a fraction along a track, for sliders and scrollbars. The screen
 * point is brought into the track's local space and measured on the direction's axis.
 */
#include "engine/ui/SlideDirection.h"

#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace arena {

std::optional<float> PointerAlong(RectTransform& track, const PointerEventData& e,
                                  SlideDirection direction) {
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(track, e.position,
                                                                  e.pressEventCamera, local))
        return std::nullopt;
    const Rect r = track.rect();
    const int axis = AxisOf(direction);
    const float extent = r.size()[axis];
    if (extent <= 0) return std::nullopt;
    // On a track from -50 to 150, a local 0 gives 50 / 200 = 0.25, or 0.75 when reversed. A
    // pointer beyond the ends gives less than 0 or more than 1, which callers must handle.
    const float t = (local[axis] - r.min()[axis]) / extent;
    return IsReversed(direction) ? 1 - t : t;
}

}  // namespace arena
