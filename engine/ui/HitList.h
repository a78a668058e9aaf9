#pragma once
// HitList: the graphics of every canvas in drawing order (canvases by sorting order, each tree
// in hierarchy order, later siblings on top), each with the camera its canvas sees the screen
// through and the masks that clip it. Built in one walk over the widget trees, which also
// brings every rectangle's layout up to date, so the pointer handling of a frame hit-tests
// against one list instead of searching the scene for each pointer. (A panel that a click
// switches on takes hits from the next frame on; one switched off stops taking them at once.)

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <vector>

namespace arena {

class Camera;
class Canvas;
class Graphic;
class RectMask2D;
class Transform;

class HitList {
public:
    /// Walks every enabled root canvas; with `layOut`, canvases and rectangles are laid out too.
    static HitList Build(bool layOut);

    std::vector<Graphic*> graphics() const;
    /// The topmost graphic at a screen point that takes pointer hits (raycastTarget, active,
    /// inside its rectangle and its masks), or null.
    Graphic* Raycast(Vector2 screen, Camera** camera = nullptr) const;

private:
    struct Entry {
        Ref<Graphic> graphic;
        Ref<Canvas> canvas;
        int mask;  ///< innermost mask in masks_, or -1
    };
    struct MaskNode {
        Ref<RectMask2D> mask;
        int outer;  ///< the next mask out, or -1
    };
    void Walk(Transform& t, Canvas& canvas, int mask, bool layOut);
    bool Clipped(int mask, Vector2 screen) const;

    std::vector<Entry> entries_;
    std::vector<MaskNode> masks_;
};

}  // namespace arena
