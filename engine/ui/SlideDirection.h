#pragma once
// Which way a slider or scrollbar grows.

#include "engine/core/FieldTraits.h"

#include <array>
#include <optional>

namespace arena {

class RectTransform;
struct PointerEventData;

enum class SlideDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

template <>
struct EnumNames<SlideDirection> {
    static constexpr std::array<const char*, 4> names{"LeftToRight", "RightToLeft", "BottomToTop",
                                                      "TopToBottom"};
};

/// 0 for a horizontal direction, 1 for a vertical one.
inline int AxisOf(SlideDirection d) {
    return d == SlideDirection::BottomToTop || d == SlideDirection::TopToBottom ? 1 : 0;
}
inline bool IsReversed(SlideDirection d) {
    return d == SlideDirection::RightToLeft || d == SlideDirection::TopToBottom;
}

/// Where the pointer of `e` lies on `track` along `direction`, as a fraction of the track's
/// length from the direction's start (not clamped); nullopt when the track has no length or
/// the pointer cannot be placed on its plane.
std::optional<float> PointerAlong(RectTransform& track, const PointerEventData& e,
                                  SlideDirection direction);

}  // namespace arena
