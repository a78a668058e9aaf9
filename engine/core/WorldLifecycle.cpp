// World: switching objects and components on and off, and destroying them.

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

#include <algorithm>
#include <array>
#include <span>
#include <typeinfo>

namespace arena {
namespace {

/// The children of a transform as they are now: the hooks that run while they are visited may
/// change the list. Kept on the stack when there are few, so that switching objects on and off
/// costs no allocation.
class ChildrenNow {
public:
    explicit ChildrenNow(const std::vector<Transform*>& children) : n_(children.size()) {
        if (n_ <= inline_.size())
            std::copy(children.begin(), children.end(), inline_.begin());
        else
            more_ = children;
    }
    Transform* const* begin() const { return n_ <= inline_.size() ? inline_.data() : more_.data(); }
    Transform* const* end() const { return begin() + n_; }

private:
    std::array<Transform*, 8> inline_;
    std::vector<Transform*> more_;
    std::size_t n_;
};

/// Most components run no routine: spares them the call.
void StopRoutines(Component& c) {
    if (c.StartedRoutines()) c.StopAllRoutines();
}

}  // namespace

void World::OnActiveChanged(GameObject& object) {
    RefreshActive(object);
}

void World::RefreshActive(GameObject& g) {
    if (g.destroyed_) return;
    Transform* parent = g.transform_->parent_;
    bool now = g.residence_ == Residence::Scene && g.activeSelf_ &&
               (!parent || parent->gameObject().activeInHierarchy_);
    if (now == g.activeInHierarchy_) return;
    g.activeInHierarchy_ = now;
    // Hooks may add components or switch the object again; re-check on every step.
    for (std::size_t i = 0; i < g.components_.size() && g.activeInHierarchy_ == now; ++i) {
        Component& c = *g.components_[i];
        if (now)
            Activate(c);
        else
            Deactivate(c), StopRoutines(c);
    }
    for (Transform* child : ChildrenNow(g.transform_->children_))
        if (child->parent_ == g.transform_) RefreshActive(child->gameObject());
}

void World::Activate(Component& c) {
    if (c.destroyed_) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        RunHook(c, "Awake", [&] { c.Awake(); });
    }
    if (c.destroyed_ || !c.gameObject_->activeInHierarchy_ || !c.enabled_ || c.enableCalled_)
        return;
    c.enableCalled_ = true;
    RunHook(c, "OnEnable", [&] { c.OnEnable(); });
    QueueStart(c);
}

void World::Deactivate(Component& c) {
    if (!c.enableCalled_) return;
    c.enableCalled_ = false;
    RunHook(c, "OnDisable", [&] { c.OnDisable(); });
}

void World::OnEnabledChanged(Component& c) {
    if (!c.gameObject_->activeInHierarchy_) return;
    if (c.enabled_)
        Activate(c);
    else
        Deactivate(c);
}

void World::QueueStart(Component& c) {
    if (c.started_ || c.startQueued_ || &c == c.gameObject_->transform_) return;  // no Start
    c.startQueued_ = true;
    startQueue_.push_back(&c);
}

// ---- destruction --------------------------------------------------------------------------

void World::Destroy(Object* target, float delaySeconds) {
    if (!target || table_.Resolve(target->Id()) != target) return;
    if (delaySeconds > 0)
        delayed_.push_back({time_.gameTime + delaySeconds, target->Id()});
    else
        destroyQueue_.push_back(target->Id());
}

void World::DestroyImmediate(Object* target) {
    if (!target || table_.Resolve(target->Id()) != target) return;
    // Everything in the table is an object (a final class) or a component.
    if (typeid(*target) == typeid(GameObject))
        return DestroyTree(static_cast<GameObject&>(*target));
    auto& c = static_cast<Component&>(*target);
    if (&c == c.gameObject_->transform_)
        Log::Error("{}: a Transform goes only with its object", c.gameObject_->Path());
    else
        DestroyComponentNow(c);
}

void World::DestroyComponentNow(Component& c) {
    if (c.destroyed_) return;
    TemplateEdited(*c.gameObject_);
    Deactivate(c);
    StopRoutines(c);
    if (c.awoken_) RunHook(c, "OnDestroy", [&] { c.OnDestroy(); });
    c.destroyed_ = true;
    table_.Remove(c);
    auto& list = c.gameObject_->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &c; });
    if (it != list.end()) {
        componentGraveyard_.push_back(std::move(*it));
        list.erase(it);
    }
}

void World::DestroyTree(GameObject& g) {
    if (g.destroyed_) return;
    TemplateEdited(g);
    g.destroyed_ = true;
    // Kept parents before children, as they were made, so that the frame's end finds the dead
    // of a tree in creation order with nothing to sort.
    graveyard_.emplace_back(&g);
    // Hooks run with the hierarchy intact: disable first, then destroy, parents before children.
    g.activeInHierarchy_ = false;
    for (std::size_t i = 0; i < g.components_.size(); ++i) Deactivate(*g.components_[i]);
    for (std::size_t i = 0; i < g.components_.size(); ++i) {
        Component& c = *g.components_[i];
        StopRoutines(c);
        if (c.awoken_ && !c.destroyed_) RunHook(c, "OnDestroy", [&] { c.OnDestroy(); });
        c.destroyed_ = true;
        table_.Remove(c);
    }
    for (Transform* child : ChildrenNow(g.transform_->children_)) DestroyTree(child->gameObject());
    if (!g.transform_->parent_ || !g.transform_->parent_->gameObject().destroyed_)
        Detach(*g.transform_);
    table_.Remove(g);
}

void World::RunDestruction() {
    if (!delayed_.empty()) {
        std::vector<Delayed> due;
        std::erase_if(delayed_, [&](const Delayed& d) {
            if (d.due > time_.gameTime + 1e-6) return false;
            due.push_back(d);
            return true;
        });
        for (const Delayed& d : due) DestroyImmediate(table_.Resolve(d.target));
    }
    // Destroy hooks may destroy more; each round takes what the previous one queued.
    while (!destroyQueue_.empty()) {
        std::vector<ObjectId> ids;
        ids.swap(destroyQueue_);
        for (ObjectId id : ids) DestroyImmediate(table_.Resolve(id));
    }
}

namespace {

/// The first member of the sorted range [from, end) whose key is not below `k`: looked for
/// first in steps that double from `from`, since the dead of a frame tend to lie close
/// together (a burst of shots, an enemy's parts), then by halving within the last step.
template <class It, class K, class Key>
It Gallop(It from, It end, const K& k, Key key) {
    std::size_t step = 1;
    It lo = from;
    while (std::size_t(end - lo) > step && key(*(lo + step - 1)) < k) lo += step, step *= 2;
    It hi = std::size_t(end - lo) > step ? lo + step : end;
    return std::lower_bound(lo, hi, k, [&](auto* x, const K& v) { return key(x) < v; });
}

/// Takes `dead` (all in `list`, or not there at all) out of `list`, both in the order `key`
/// gives. Each dead member is found by a search from the last one found and the living are
/// moved, never read, so closing a list costs its length in moves, not a look at every member.
template <class T, class Key>
void CloseOver(std::vector<T*>& list, std::span<T* const> dead, Key key) {
    const auto end = list.end();
    auto out = end;  // where the next living member goes, once a gap has opened
    auto from = list.begin();
    for (T* d : dead) {
        // Most often the next one dead is the next one in the list (a tree, a burst of shots).
        auto at = from != end && *from == d ? from : Gallop(from, end, key(d), key);
        if (at == end || *at != d) continue;
        out = out == end ? at : std::move(from, at, out);
        from = at + 1;
    }
    if (out != end) list.erase(std::move(from, end, out), end);
}

/// Sorts a list that is most often in order already (the dead of a frame, taken as they died).
template <class T, class Less>
void SortMostlySorted(std::vector<T*>& v, Less less) {
    if (!std::is_sorted(v.begin(), v.end(), less)) std::sort(v.begin(), v.end(), less);
}

}  // namespace

void World::Compact() {
    if (graveyard_.empty() && componentGraveyard_.empty()) return;  // nothing died this frame
#ifndef NDEBUG
    for (auto& s : systems_) s->CheckMembers();  // the dead are still in memory
#endif
    // Every list below is in creation order; so are the dead, once sorted. The scratch lists
    // are the world's, so a frame that destroys allocates nothing for this.
    std::vector<GameObject*>& deadObjects = scratch_.objects;
    std::vector<Component*>& dead = scratch_.components;
    std::vector<Component*>& some = scratch_.some;
    deadObjects.clear();
    dead.clear();
    unsigned hooks = 0;  // the frame hooks any of the dead has
    for (auto& g : graveyard_) {
        deadObjects.push_back(g.get());
        for (std::size_t i = 1; i < g->components_.size(); ++i) {
            dead.push_back(g->components_[i].get());
            hooks |= g->components_[i]->type_->hooks;
        }
    }
    for (auto& c : componentGraveyard_) dead.push_back(c.get()), hooks |= c->type_->hooks;
    auto order = [](const Component* c) { return c->order_; };
    auto objectOrder = [](const GameObject* g) { return g->transform_->order_; };
    SortMostlySorted(deadObjects,
                     [&](auto* a, auto* b) { return objectOrder(a) < objectOrder(b); });
    SortMostlySorted(dead, [&](auto* a, auto* b) { return order(a) < order(b); });
    CloseOver<GameObject>(objects_, deadObjects, objectOrder);
    CloseOver<Component>(components_, dead, order);
    for (std::size_t i = 0; i < phases_.size(); ++i) {
        if (!(hooks & (1u << i))) continue;
        some.clear();
        for (Component* c : dead)
            if (c->type_->hooks & (1u << i)) some.push_back(c);
        CloseOver<Component>(phases_[i], some, order);
    }
    // By class: the dead grouped by class number, still in creation order within each.
    SortMostlySorted(dead, [](auto* a, auto* b) {
        return a->typeIndex_ != b->typeIndex_ ? a->typeIndex_ < b->typeIndex_
                                              : a->order_ < b->order_;
    });
    for (auto run = dead.begin(); run != dead.end();) {
        const std::uint32_t type = (*run)->typeIndex_;
        auto next = std::find_if(run, dead.end(), [&](auto* c) { return c->typeIndex_ != type; });
        CloseOver<Component>(byType_[type], {run, next}, order);
        run = next;
    }
    // The start queue still holds components destroyed before their first frame.
    std::erase_if(startQueue_, [](Component* c) { return c->destroyed_; });
    componentGraveyard_.clear();
    for (auto& g : graveyard_) Retire(std::move(g));
    graveyard_.clear();
}

}  // namespace arena
