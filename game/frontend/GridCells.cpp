/*
 * Computes a grid filled row by row from the top left, with spacing around the outside as well as
 * between cells. A column count below 1 is treated as 1, which avoids dividing by zero.
 */
#include "game/frontend/GridCells.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace arena::game {

void GridCells::Place(RectTransform& rect, std::size_t index) const {
    const std::size_t n = std::size_t(std::max(columns, 1));
    const float col = float(index % n), row = float(index / n);
    rect.anchorMin = rect.anchorMax = rect.pivot = {0, 1};
    rect.sizeDelta = cellSize;
    // With 3 columns, 100 by 100 cells and spacing 10, index 4 is column 1, row 1 and lands at
    // (120, -120); y is negative because rows run down from the top anchor.
    rect.anchoredPosition = {spacing.x + col * (cellSize.x + spacing.x),
                             -(spacing.y + row * (cellSize.y + spacing.y))};
}

float GridCells::Height(std::size_t count) const {
    const std::size_t n = std::size_t(std::max(columns, 1));
    // Rounds up so a part-filled row counts: 7 cells in 3 columns need 3 rows.
    const std::size_t rows = (count + n - 1) / n;
    return float(rows) * (cellSize.y + spacing.y) + spacing.y;
}

}  // namespace arena::game
