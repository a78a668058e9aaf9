/*
 * Activation and component creation are handed to the World, and the static searches walk its
 * objects, while component lookup and path building need only the object's own list and its chain
 * of parents.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"

namespace arena {

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // The flag is already changed here, so the world sees the new value; without a current world,
    // only the flag changes.
    if (World* w = World::TryCurrent()) w->OnActiveChanged(*this);
}

std::string GameObject::Path() const {
    std::string path = "/" + name;
    // Prepends one ancestor per step: for C under B under A the text grows from "/C" to "/B/C" to
    // "/A/B/C".
    for (const Transform* t = transform_->parent(); t; t = t->parent()) path = "/" + t->gameObject().name + path;
    if (residence_ == Residence::Template) path = "<template>" + path;
    return path;
}

Component* GameObject::AddComponent(const TypeInfo& type) {
    return World::Current().AddComponent(*this, type);
}

Component* GameObject::GetComponent(const TypeInfo& type) const {
    for (auto& c : components_)
        if (type.isA(c.get())) return c.get();
    return nullptr;
}

GameObject* GameObject::Find(std::string_view nameOrPath, bool includeInactive) {
    World& w = World::Current();
    if (!nameOrPath.empty() && nameOrPath[0] == '/') return w.FindByPath(nameOrPath);
    GameObject* found = nullptr;
    w.ForEachObject([&](GameObject& g) {
        // The walk is not cut short after a match; testing `found` first keeps the earliest object
        // and skips the other checks.
        if (!found && (includeInactive || g.activeInHierarchy()) && g.name == nameOrPath)
            found = &g;
    });
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    World::Current().ForEachObject([&](GameObject& g) {
        if (!found && g.activeInHierarchy() && g.tag == tag) found = &g;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    World::Current().ForEachObject([&](GameObject& g) {
        if (g.activeInHierarchy() && g.tag == tag) out.push_back(&g);
    });
    return out;
}

}  // namespace arena
