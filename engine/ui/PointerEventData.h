#pragma once
// PointerEventData: what a widget is told about one pointer (the mouse or a finger) when it is
// pressed, dragged or released over it.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace arena {

class Camera;
class GameObject;

struct PointerEventData {
    /// The mouse is kMouse; fingers have their touch ids (0 and up).
    static constexpr int kMouse = -1;
    int pointerId = kMouse;
    /// Screen pixels, origin at the bottom left.
    Vector2 position{0};
    /// Pixels moved since the last frame.
    Vector2 delta{0};
    /// Where the press began.
    Vector2 pressPosition{0};
    /// The object the pointer is over now (the graphic hit), or null.
    Ref<GameObject> pointerEnter;
    /// The object that took the press (its down or click handler), or null.
    Ref<GameObject> pointerPress;
    /// The object that takes the drag, or null.
    Ref<GameObject> pointerDrag;
    /// The camera of the canvas that was hit (null for an overlay): screen points go through
    /// it into the canvas.
    Camera* pressEventCamera = nullptr;
    bool dragging = false;
    /// A drag begins only once the pointer has moved the drag threshold (widgets that follow
    /// the finger from the first pixel turn this off when told a drag may start).
    bool useDragThreshold = true;
    /// A release over the pressed object still makes a click.
    bool eligibleForClick = false;
};

}  // namespace arena
