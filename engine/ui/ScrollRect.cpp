/*
 * Scrolls a content rectangle by changing its anchored position, from either drags or scrollbar
 * events. Both routes measure with Bounds, which puts content and viewport in one space, and
 * finish by writing size and position back to the scrollbars. A drag is computed from the
 * positions saved in OnBeginDrag rather than from step to step, and KeepInside then corrects any
 * overshoot. LateUpdate refreshes the scrollbars too, so they follow content that was resized or
 * moved elsewhere.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/ui/RectTransformUtility.h"

#include <algorithm>

namespace arena {

RectTransform* ScrollRect::View() {
    return viewport ? viewport.Get() : GetComponent<RectTransform>();
}

bool ScrollRect::Bounds(Rect& c, Rect& v) {
    RectTransform* view = View();
    if (!content || !view) return false;
    v = view->rect();
    Vector2 lo{1e30f}, hi{-1e30f};
    // Going through world corners accounts for the content's own scale and rotation; a rotated
    // content is measured by its enclosing upright box. On failure neither output is written.
    for (const Vector3& w : content->GetWorldCorners()) {
        const Vector3 p = view->transform().InverseTransformPoint(w);
        lo = glm::min(lo, Vector2(p));
        hi = glm::max(hi, Vector2(p));
    }
    c = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    return true;
}

float ScrollRect::normalizedPosition(int axis) {
    Rect c, v;
    if (!Bounds(c, v)) return 0;
    const float hidden = c.size()[axis] - v.size()[axis];
    // With a content of 300 in a view of 100, 200 is hidden; a content starting 50 below the
    // view's lower edge gives 50 / 200 = 0.25.
    return hidden <= 0 ? 0 : math::Clamp01((v.min()[axis] - c.min()[axis]) / hidden);
}

void ScrollRect::SetNormalizedPosition(int axis, float value) {
    Rect c, v;
    if (!Bounds(c, v)) return;
    const float hidden = c.size()[axis] - v.size()[axis];
    if (hidden <= 0) return;  // it all shows: nothing to scroll
    // The inverse of normalizedPosition: with the view's lower edge at 0 and 200 hidden, 0.25 puts
    // the content's lower edge at -50. The position then shifts by the difference from where that
    // edge is now.
    const float wanted = v.min()[axis] - math::Clamp01(value) * hidden;
    Vector2 p = content->anchoredPosition;
    p[axis] += wanted - c.min()[axis];
    content->SetAnchoredPosition(p);
    UpdateScrollbars();
}

void ScrollRect::OnEnable() {
    if (horizontalScrollbar)
        horizontalScrollbar->onValueChanged.AddListener(
            this, &ScrollRect::SetHorizontalNormalizedPosition);
    if (verticalScrollbar)
        verticalScrollbar->onValueChanged.AddListener(this,
                                                      &ScrollRect::SetVerticalNormalizedPosition);
}

// Removes the listeners from the scrollbars the fields name now, so these must still be the ones
// OnEnable subscribed to.
void ScrollRect::OnDisable() {
    if (horizontalScrollbar)
        horizontalScrollbar->onValueChanged.RemoveListener(
            this, &ScrollRect::SetHorizontalNormalizedPosition);
    if (verticalScrollbar)
        verticalScrollbar->onValueChanged.RemoveListener(
            this, &ScrollRect::SetVerticalNormalizedPosition);
}

void ScrollRect::UpdateScrollbars() {
    Rect c, v;
    if (!Bounds(c, v)) return;
    Scrollbar* bars[2] = {horizontalScrollbar.Get(), verticalScrollbar.Get()};
    for (int axis = 0; axis < 2; ++axis) {
        if (!bars[axis]) continue;
        bars[axis]->size = c.size()[axis] > 0 ? math::Clamp01(v.size()[axis] / c.size()[axis]) : 1;
        // Set without notifying, otherwise the scrollbar's event would call back into
        // SetNormalizedPosition.
        bars[axis]->SetValueWithoutNotify(normalizedPosition(axis));
    }
}

bool ScrollRect::PointerInView(const PointerEventData& e, Vector2& local) {
    RectTransform* view = View();
    return view && RectTransformUtility::ScreenPointToLocalPointInRectangle(
                       *view, e.position, e.pressEventCamera, local);
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    // Measured from where the press began, so the content stays under the finger although
    // the drag only starts once the pointer has moved a little.
    PointerEventData press = e;
    press.position = e.pressPosition;
    if (!content || !PointerInView(press, dragStart_)) return;
    contentStart_ = content->anchoredPosition;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    Vector2 now;
    if (!content || !PointerInView(e, now)) return;
    const bool moves[2] = {horizontal, vertical};
    Vector2 p = content->anchoredPosition;
    for (int axis = 0; axis < 2; ++axis)
        if (moves[axis]) p[axis] = contentStart_[axis] + now[axis] - dragStart_[axis];
    content->SetAnchoredPosition(p);
    for (int axis = 0; axis < 2; ++axis)
        if (moves[axis]) KeepInside(axis);
    UpdateScrollbars();
}

void ScrollRect::KeepInside(int axis) {
    // The content stops at the viewport's edges; a content that fits does not move at all.
    Rect c, v;
    if (!Bounds(c, v)) return;
    Vector2 p = content->anchoredPosition;
    const float hidden = c.size()[axis] - v.size()[axis];
    // Left unclamped to measure the overshoot. With 200 hidden and the content's lower edge 10
    // above the view's, raw is -0.05, and -0.05 * 200 moves the content back by 10.
    const float raw = hidden > 0 ? (v.min()[axis] - c.min()[axis]) / hidden : 0;
    if (hidden <= 0)
        p[axis] = contentStart_[axis];
    else
        p[axis] += (raw - math::Clamp01(raw)) * hidden;
    content->SetAnchoredPosition(p);
}

}  // namespace arena
