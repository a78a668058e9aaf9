#pragma once
// ExecuteEvents: finding the object that handles an event and delivering it.

#include "engine/core/Core.h"

namespace arena::ExecuteEvents {

/// The enabled components of `object` that implement H, in component order.
template <class H>
std::vector<H*> Handlers(const GameObject& object) {
    std::vector<H*> out;
    if (!object.activeInHierarchy()) return out;
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        Component* c = object.GetComponentAt(i);
        if (!c->enabled()) continue;
        if (auto* h = dynamic_cast<H*>(c)) out.push_back(h);
    }
    return out;
}

/// The nearest object at or above `start` with a handler for H, or null.
template <class H>
GameObject* GetEventHandler(GameObject* start) {
    for (Transform* t = start ? &start->transform() : nullptr; t; t = t->parent())
        if (!Handlers<H>(t->gameObject()).empty()) return &t->gameObject();
    return nullptr;
}

/// Calls `f` on every handler for H on `object`; a handler that throws is logged and the rest
/// still run. Returns whether there was one.
template <class H, class F>
bool Execute(GameObject* object, const char* what, F&& f) {
    if (!object) return false;
    auto handlers = Handlers<H>(*object);
    for (H* h : handlers) World::Guarded(*dynamic_cast<Component*>(h), what, [&] { f(*h); });
    return !handlers.empty();
}

/// Execute on the nearest object at or above `start` that handles H; returns that object.
template <class H, class F>
GameObject* ExecuteHierarchy(GameObject* start, const char* what, F&& f) {
    GameObject* target = GetEventHandler<H>(start);
    Execute<H>(target, what, std::forward<F>(f));
    return target;
}

}  // namespace arena::ExecuteEvents
