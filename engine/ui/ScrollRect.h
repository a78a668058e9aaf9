#pragma once
// ScrollRect: a content rectangle larger than its viewport, moved by dragging or by its
// scrollbars. Positions are normalised per axis: 0 shows the content's left or bottom end, 1
// its right or top end (so a vertical scrollbar at 0.999 shows the top of a list). The content
// never leaves the viewport's edges; put a RectMask2D on the viewport to clip what lies
// outside it. A drag that starts on a button inside the content scrolls instead of clicking.

#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

namespace arena {

/// A scrolling view of a content rectangle, with optional scrollbars.
class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    /// What scrolls.
    Ref<RectTransform> content;
    /// The visible window; this object's own rectangle when null.
    Ref<RectTransform> viewport;
    /// Dragging moves the content sideways.
    bool horizontal = false;
    /// Dragging moves the content up and down.
    bool vertical = true;
    /// Shows and sets the horizontal position, or null.
    Ref<Scrollbar> horizontalScrollbar;
    /// Shows and sets the vertical position, or null.
    Ref<Scrollbar> verticalScrollbar;

    template <class V>
    void Reflect(V& v) {
        v.Field("content", content);
        v.Field("viewport", viewport);
        v.Field("horizontal", horizontal);
        v.Field("vertical", vertical);
        v.Field("horizontalScrollbar", horizontalScrollbar);
        v.Field("verticalScrollbar", verticalScrollbar);
    }

    /// 0 to 1 along an axis (0 horizontal, 1 vertical); 0 when the content fits.
    float normalizedPosition(int axis);
    void SetNormalizedPosition(int axis, float value);
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(0, v); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(1, v); }

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override { UpdateScrollbars(); }
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData&) override {}

private:
    RectTransform* View();
    /// The content's and the viewport's rectangles in the viewport's local space.
    bool Bounds(Rect& contentRect, Rect& viewRect);
    bool PointerInView(const PointerEventData& e, Vector2& local);
    void UpdateScrollbars();
    void KeepInside(int axis);

    Vector2 dragStart_{0};
    Vector2 contentStart_{0};
};

}  // namespace arena
