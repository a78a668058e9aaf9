#pragma once
// RectTransform: a widget's rectangle, laid out against its parent's rectangle.
//
// It sits beside the object's ordinary Transform and keeps it in step: the Transform's local
// x and y are the pivot's position in the parent rectangle's space (measured from the parent's
// pivot, canvas units), as the layout places it; local z, rotation and scale stay the
// Transform's own. So world positions of widgets are meaningful (on a screen-space canvas
// they are screen pixels), and code may move a widget either way:
//   - set anchoredPosition (or the other layout fields): the Transform follows;
//   - move the Transform (localPosition, SetPosition): anchoredPosition follows;
//   - the parent rectangle changes size (window resize): the pivot keeps its anchoredPosition.
// The layout is brought up to date whenever it is read and once per frame for every canvas.

#include "engine/core/Core.h"
#include "engine/ui/Rect.h"

#include <array>
#include <cstdint>

namespace arena {

/// A widget's layout rectangle: anchors in the parent, pivot, position and size.
class RectTransform : public Component {
public:
    /// Lower-left anchor, as a fraction of the parent rectangle (each 0 to 1).
    Vector2 anchorMin{0.5f, 0.5f};
    /// Upper-right anchor, as a fraction of the parent rectangle (each 0 to 1).
    Vector2 anchorMax{0.5f, 0.5f};
    /// The point the rectangle is placed, rotated and scaled about, as a fraction of its size.
    Vector2 pivot{0.5f, 0.5f};
    /// The pivot's offset from the anchors' reference point, in canvas units.
    Vector2 anchoredPosition{0, 0};
    /// Size added to the span between the anchors, in canvas units (the whole size when the
    /// anchors meet).
    Vector2 sizeDelta{100, 100};

    template <class V>
    void Reflect(V& v) {
        v.Field("anchorMin", anchorMin);
        v.Field("anchorMax", anchorMax);
        v.Field("pivot", pivot);
        v.Field("anchoredPosition", anchoredPosition);
        v.Field("sizeDelta", sizeDelta);
    }

    /// The rectangle in its own local space (the pivot at the origin), canvas units.
    Rect rect();
    void SetAnchoredPosition(Vector2 position);
    /// Sets sizeDelta so that the rectangle has this size with the current anchors.
    void SetSize(Vector2 size);
    /// Corners in world space: bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> GetWorldCorners();
    /// The parent's RectTransform, or null at the top of a widget tree.
    RectTransform* parentRect() const;

    /// Brings the Transform and anchoredPosition into step with each other and the parent.
    void Sync();

    /// A top-down layout of whole widget trees, in which nothing else runs: within it a
    /// rectangle synced once is not worked out again when its children ask for it, so a
    /// frame's layout costs one sync per rectangle instead of one per rectangle and ancestor.
    class LayoutPass {
    public:
        LayoutPass() : outer_(active_) { ++pass_, active_ = true; }
        ~LayoutPass() { active_ = outer_; }
        LayoutPass(const LayoutPass&) = delete;
        LayoutPass& operator=(const LayoutPass&) = delete;

    private:
        bool outer_;  ///< whether a pass was on when this one began
    };

private:
    Rect ParentRect();
    Vector2 AnchorReference(const Rect& parent) const;

    Vector2 size_{0};
    mutable ObjectId parentId_;  ///< the parent Transform the cache below belongs to
    mutable Ref<RectTransform> parent_;
    Vector2 lastAnchored_{0}, lastLocal_{0};
    bool synced_ = false;
    std::uint64_t syncedInPass_ = 0;
    // Process-wide on purpose: pass numbers only grow, so a rectangle of any world, synced in
    // an earlier pass, is never taken as synced in this one; a pass never outlives its call.
    static inline std::uint64_t pass_ = 0;
    static inline bool active_ = false;
};

}  // namespace arena
