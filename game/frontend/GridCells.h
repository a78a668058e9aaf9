#pragma once
// GridCells: where the cells of a screen's grid go (the shop's entries, the bag's items): rows
// from the top left of their parent, left to right.

#include "engine/core/Math.h"

#include <cstddef>

namespace arena {
class RectTransform;
}

namespace arena::game {

/// A grid of equal cells.
struct GridCells {
    /// Cells per row, 1 and up.
    int columns = 4;
    /// Cell size and the gap around cells, in canvas pixels.
    Vector2 cellSize{100, 100};
    Vector2 spacing{10, 10};

    /// Places cell `index` in its parent.
    void Place(RectTransform& rect, std::size_t index) const;
    /// The height the parent needs for `count` cells.
    float Height(std::size_t count) const;
};

}  // namespace arena::game
