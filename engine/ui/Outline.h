#pragma once
// Outline: draws the widget's graphic again behind itself, offset to each side, in the effect
// colour, so it reads as outlined (shop entries change this colour when bought).

#include "engine/core/Core.h"

namespace arena {

/// An outline around the graphic on the same object.
class Outline : public Component {
public:
    /// Outline colour as 8-bit RGBA.
    Color32 effectColor{0, 0, 0, 128};
    /// Offset of the outline copies in canvas units (x to the sides, y up and down).
    Vector2 effectDistance{1, -1};
    /// Multiply the outline's alpha by the graphic's.
    bool useGraphicAlpha = true;

    template <class V>
    void Reflect(V& v) {
        v.Field("effectColor", effectColor);
        v.Field("effectDistance", effectDistance);
        v.Field("useGraphicAlpha", useGraphicAlpha);
    }
};

}  // namespace arena
