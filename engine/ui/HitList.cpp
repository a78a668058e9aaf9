/*
 * Flattens the trees of the root canvases into a list of graphics in draw order, then searches it
 * backwards so that the topmost hit wins. Build walks each canvas depth first, laying it out on
 * the way if asked, and records masks as chains of indices. Raycast reads these lists later, so it
 * skips graphics that have since been destroyed or disabled.
 */
#include "engine/ui/HitList.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <optional>
#include <unordered_map>

namespace arena {
namespace {

/// What part a component plays in a widget tree, worked out once per component type: the walk
/// visits every component of every widget each frame, and a cast per visit costs more than the
/// rest of the walk together.
struct Role {
    bool rect = false, mask = false, graphic = false;
};

// The static cache is keyed by type, so the first component of a type pays for the casts and later
// ones only for a lookup.
Role RoleOf(Component& c) {
    static std::unordered_map<const TypeInfo*, Role> roles;
    auto [it, added] = roles.try_emplace(&c.type());
    if (added)
        it->second = {dynamic_cast<RectTransform*>(&c) != nullptr,
                      dynamic_cast<RectMask2D*>(&c) != nullptr,
                      dynamic_cast<Graphic*>(&c) != nullptr};
    return it->second;
}

}  // namespace

HitList HitList::Build(bool layOut) {
    HitList list;
    // Being optional, the pass opens only when layout is wanted, and then lasts until the whole
    // walk is done.
    std::optional<RectTransform::LayoutPass> pass;
    if (layOut) pass.emplace();
    for (Canvas* c : Canvas::RootCanvases()) {
        if (layOut) c->Layout();
        list.Walk(c->transform(), *c, -1, layOut);
    }
    return list;
}

void HitList::Walk(Transform& t, Canvas& canvas, int mask, bool layOut) {
    GameObject& g = t.gameObject();
    if (!g.activeInHierarchy()) return;
    // Marks where this object's graphics start, since a mask found later among its components
    // still has to cover them.
    const std::size_t first = entries_.size();
    for (std::size_t i = 0; i < g.componentCount(); ++i) {
        Component* c = g.GetComponentAt(i);
        const Role role = RoleOf(*c);
        if (role.rect && layOut) static_cast<RectTransform*>(c)->Sync();
        if (role.mask && c->enabled()) {
            // The new mask links to the enclosing one by index, which stays valid when the vector
            // grows.
            masks_.push_back({static_cast<RectMask2D*>(c), mask});
            mask = int(masks_.size()) - 1;
        }
        if (role.graphic && c->enabled())
            entries_.push_back({static_cast<Graphic*>(c), &canvas, -1});
    }
    // A mask clips its own object's graphics as well as those below it.
    for (std::size_t i = first; i < entries_.size(); ++i) entries_[i].mask = mask;
    // The mask index is passed by value, so a mask on one child does not clip its siblings.
    for (int i = 0; i < t.childCount(); ++i) Walk(*t.GetChild(i), canvas, mask, layOut);
}

std::vector<Graphic*> HitList::graphics() const {
    std::vector<Graphic*> out;
    for (const Entry& e : entries_)
        if (Graphic* g = e.graphic.Get()) out.push_back(g);
    return out;
}

bool HitList::Clipped(int mask, Vector2 screen) const {
    // The point must lie inside each live mask up the chain; -1 ends it.
    for (int m = mask; m >= 0; m = masks_[m].outer)
        if (RectMask2D* clip = masks_[m].mask.Get(); clip && !clip->ContainsScreenPoint(screen))
            return true;
    return false;
}

Graphic* HitList::Raycast(Vector2 screen, Camera** camera) const {
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        Graphic* g = it->graphic.Get();
        Canvas* canvas = it->canvas.Get();
        if (!g || !canvas || !g->raycastTarget || !g->isActiveAndEnabled()) continue;
        Camera* cam = canvas->eventCamera();
        Vector2 local;
        if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(g->rectTransform(), screen,
                                                                      cam, local) ||
            !g->HitsLocalPoint(local) || Clipped(it->mask, screen))
            continue;
        // Written only on a hit; a miss leaves the caller's value as it was.
        if (camera) *camera = cam;
        return g;
    }
    return nullptr;
}

}  // namespace arena
