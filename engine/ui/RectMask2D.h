#pragma once
// RectMask2D: clips the widgets below it (and its own) to its rectangle. Clipped parts are not
// drawn and take no pointer hits, so entries scrolled out of a list cannot be clicked.

#include "engine/core/Core.h"

#include <vector>

namespace arena {

class RectTransform;

/// Clips everything below it to its rectangle.
class RectMask2D : public Component {
public:
    template <class V>
    void Reflect(V&) {}

    /// Whether a screen point lies inside this mask's rectangle.
    bool ContainsScreenPoint(Vector2 screen);
    /// The enabled masks at or above `object`, nearest first.
    static std::vector<RectMask2D*> ClippersOf(const GameObject& object);
};

}  // namespace arena
