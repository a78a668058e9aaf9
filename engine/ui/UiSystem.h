#pragma once
// UiSystem: lays out the widget trees and turns pointers and keys into widget events.
//
// It runs in the frame's first phase, right after Input has taken the frame's input (it makes
// sure Input is added before it): canvases are sized to the screen, every pointer that went
// down, moved or came up is hit-tested and its press, drag, release and click handlers run,
// then the selected object gets its per-frame update, the "Horizontal" and "Vertical" axes
// (arrow keys, a gamepad stick) move the focus to the nearest widget that way when they leave
// rest, and "Submit" sends the selected object its submit event. So
// click listeners run before any component's Start or Update of that frame, and they run
// while the game is paused too (the time scale does not stop this phase).
//
// Pointers: the mouse (left button), or, while any finger is down, the fingers, each on its
// own, so two on-screen sticks can be held at once. Hit testing walks canvases by sorting
// order and each tree in hierarchy order (later siblings draw on top); the topmost graphic
// with `raycastTarget` under the pointer takes the hit even when nothing on it handles the
// event, so a panel stops clicks from reaching what lies under it.

#include "engine/core/World.h"
#include "engine/ui/PointerEventData.h"

#include <map>
#include <vector>

namespace arena {

class Camera;
class Graphic;
class HitList;

class UiSystem final : public WorldSystem {
public:
    /// Id of the pointer that ClickAt and scripted clicks use.
    static constexpr int kScriptPointer = -2;

    UiSystem();
    static UiSystem& Of(World& world);

    /// Pixels a pressed pointer must move before a drag begins.
    float dragThreshold = 10;

    void BeginFrame() override;

    /// Graphics of all canvases from back to front: the order they are drawn in.
    std::vector<Graphic*> DrawList() const;
    /// The topmost graphic at a screen point that takes pointer hits, or null; `camera` gets
    /// the camera its canvas sees the screen through (null for an overlay).
    Graphic* Raycast(Vector2 screen, Camera** camera = nullptr) const;

    /// The object with keyboard and gamepad focus, or null.
    GameObject* selected() const { return selected_.Get(); }
    /// Moves the focus, telling the old object it lost it and the new one it has it.
    void SetSelected(GameObject* object);

    // A pointer's life, also used to click on behalf of scripts: press, move, release.
    void PointerDown(int id, Vector2 screen);
    void PointerMove(int id, Vector2 screen);
    void PointerUp(int id, Vector2 screen);

private:
    void ProcessMouse();
    void ProcessTouches();
    void UpdateSelected();
    void Navigate();
    void BeginDragIfFar(PointerEventData& e);

    std::map<int, PointerEventData> pointers_;
    Ref<GameObject> selected_;
    /// The hit list of the frame being processed (null between frames).
    const HitList* frameList_ = nullptr;
    bool selecting_ = false;
    Vector2 lastMove_{0};
};

}  // namespace arena
