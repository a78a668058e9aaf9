// World: switching objects and components on and off, and destroying them.

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

#include <algorithm>

namespace arena {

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
            Deactivate(c), c.StopAllRoutines();
    }
    auto children = g.transform_->children_;
    for (Transform* child : children)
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
    if (c.started_ || c.startQueued_ || c.type_ == &TypeOf<Transform>()) return;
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
    if (auto* g = dynamic_cast<GameObject*>(target))
        DestroyTree(*g);
    else if (auto* c = dynamic_cast<Component*>(target)) {
        if (c->type_ == &TypeOf<Transform>())
            Log::Error("{}: a Transform goes only with its object", c->gameObject_->Path());
        else
            DestroyComponentNow(*c);
    }
}

void World::DestroyComponentNow(Component& c) {
    if (c.destroyed_) return;
    Deactivate(c);
    c.StopAllRoutines();
    if (c.awoken_) RunHook(c, "OnDestroy", [&] { c.OnDestroy(); });
    c.destroyed_ = true;
    table_.Remove(c);
    if (c.startQueued_) std::erase(startQueue_, &c);
    auto& list = c.gameObject_->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &c; });
    if (it != list.end()) {
        componentGraveyard_.push_back(std::move(*it));
        list.erase(it);
    }
}

void World::DestroyTree(GameObject& g) {
    if (g.destroyed_) return;
    g.destroyed_ = true;
    // Hooks run with the hierarchy intact: disable first, then destroy, parents before children.
    g.activeInHierarchy_ = false;
    for (std::size_t i = 0; i < g.components_.size(); ++i) Deactivate(*g.components_[i]);
    for (std::size_t i = 0; i < g.components_.size(); ++i) {
        Component& c = *g.components_[i];
        c.StopAllRoutines();
        if (c.awoken_ && !c.destroyed_) RunHook(c, "OnDestroy", [&] { c.OnDestroy(); });
        c.destroyed_ = true;
        table_.Remove(c);
        if (c.startQueued_) std::erase(startQueue_, &c);
    }
    auto children = g.transform_->children_;
    for (Transform* child : children) DestroyTree(child->gameObject());
    if (!g.transform_->parent_ || !g.transform_->parent_->gameObject().destroyed_)
        Detach(*g.transform_);
    table_.Remove(g);
    graveyard_.emplace_back(&g);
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

void World::Compact() {
    if (graveyard_.empty() && componentGraveyard_.empty()) return;  // nothing died this frame
#ifndef NDEBUG
    for (auto& s : systems_) s->CheckMembers();  // the dead are still in memory
#endif
    std::erase_if(objects_, [](GameObject* g) { return g->destroyed_; });
    auto dead = [](Component* c) { return c->destroyed_; };
    std::erase_if(components_, dead);
    for (auto& list : phases_) std::erase_if(list, dead);
    for (auto& list : byType_) std::erase_if(list, dead);
    graveyard_.clear();
    componentGraveyard_.clear();
}

}  // namespace arena
