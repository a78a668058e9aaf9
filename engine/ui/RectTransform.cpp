/*
 * Lays a rectangle out from its parent's, which is read through rect() and so brought up to date
 * first, up to the top of the tree. Sync settles the size, then reconciles anchoredPosition with
 * the Transform by comparing both with the values it last wrote.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/Canvas.h"

namespace arena {

RectTransform* RectTransform::parentRect() const {
    Transform* p = transform().parent();
    if (!p) return nullptr;
    // Looked up again when the parent changes or the cached reference is empty, so a RectTransform
    // added to the parent later is found.
    if (p->Id() != parentId_ || !parent_) {
        parentId_ = p->Id();
        parent_ = p->gameObject().GetComponent<RectTransform>();
    }
    return parent_.Get();
}

Rect RectTransform::ParentRect() {
    RectTransform* p = parentRect();
    return p ? p->rect() : Rect{};
}

Vector2 RectTransform::AnchorReference(const Rect& parent) const {
    const Vector2 aMin = parent.PointAt(anchorMin), aMax = parent.PointAt(anchorMax);
    return aMin + (aMax - aMin) * pivot;
}

void RectTransform::Sync() {
    // A canvas at the top of its tree is placed by the canvas itself.
    if (!parentRect())
        if (Canvas* c = GetComponent<Canvas>()) c->Layout();
    const Rect parent = ParentRect();
    // Anchors 0 to 1 in a 200-wide parent with a sizeDelta of -20 give a width of 180.
    size_ = parent.size() * (anchorMax - anchorMin) + sizeDelta;
    if (!parentRect()) {
        syncedInPass_ = pass_;
        return;
    }
    const Vector2 ref = AnchorReference(parent);
    Vector3& local = transform().localPosition;
    const Vector2 now{local.x, local.y};
    // Only a Transform move on its own is taken over; if anchoredPosition changed as well, it
    // wins.
    if (synced_ && anchoredPosition == lastAnchored_ && now != lastLocal_)
        anchoredPosition = now - ref;  // moved through the Transform
    local.x = ref.x + anchoredPosition.x;
    local.y = ref.y + anchoredPosition.y;
    lastAnchored_ = anchoredPosition;
    lastLocal_ = {local.x, local.y};
    synced_ = true;
    syncedInPass_ = pass_;
}

Rect RectTransform::rect() {
    if (!active_ || syncedInPass_ != pass_) Sync();
    return {-pivot.x * size_.x, -pivot.y * size_.y, size_.x, size_.y};
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    // Takes in a pending Transform move first; otherwise setting the old anchoredPosition again
    // would look like no change and the move would override it.
    Sync();
    anchoredPosition = position;
    Sync();
}

void RectTransform::SetSize(Vector2 size) {
    Sync();
    // Needs size_ current: going from 180 to 200 adds 20 to sizeDelta.
    sizeDelta += size - size_;
    Sync();
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() {
    const Rect r = rect();
    const Transform& t = transform();
    return {t.TransformPoint({r.x, r.y, 0}), t.TransformPoint({r.x, r.y + r.height, 0}),
            t.TransformPoint({r.x + r.width, r.y + r.height, 0}),
            t.TransformPoint({r.x + r.width, r.y, 0})};
}

}  // namespace arena
