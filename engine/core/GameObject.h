#pragma once
// GameObject: a named node of the scene tree with a tag, a layer, an active flag, a Transform
// and an ordered list of components. Objects are created and destroyed through the World.

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace arena {

struct TypeInfo;
struct Scene;

namespace component_detail {

/// Whether `c` is a T (of class T or of a subclass): worked out once per class, by a
/// dynamic_cast on the first component of it asked about, then read from a table by the class's
/// number. Lookups run for every component of an object, many times a frame.
template <class T>
bool Is(const Component& c) {
    if constexpr (std::is_base_of_v<T, Component>) {
        return true;
    } else {
        static std::vector<std::int8_t> known;  // by class number: 0 unknown, 1 a T, -1 not
        const std::uint32_t i = c.typeIndex();
        if (i >= known.size()) known.resize(i + 1, 0);
        if (known[i] == 0) known[i] = dynamic_cast<const T*>(&c) ? 1 : -1;
        return known[i] > 0;
    }
}

/// `c` as the T it is.
template <class T>
T* As(Component* c) {
    if constexpr (requires { static_cast<T*>(c); }) return static_cast<T*>(c);
    else return dynamic_cast<T*>(c);
}

}  // namespace component_detail

/// Where an object lives: built but not yet live, in a scene, or a template outside any scene.
enum class Residence : std::uint8_t { Staging, Scene, Template };

class GameObject final : public Object {
public:
    /// The tag of an object nobody tagged.
    static constexpr std::string_view kUntagged = "Untagged";

    std::string name;
    std::string tag{kUntagged};
    /// Physics and rendering layer, 0 to 31.
    int layer = 0;

    ~GameObject() override;

    Transform& transform() const { return *transform_; }

    bool activeSelf() const { return activeSelf_; }
    /// Active itself and under active parents, and in a scene (templates never are).
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Switches the object and its subtree on or off; enable and disable hooks run only for
    /// components whose state really changes.
    void SetActive(bool active);

    bool CompareTag(std::string_view t) const { return tag == t; }
    Residence residence() const { return residence_; }
    Scene* scene() const { return scene_; }
    /// "/Root/Child/Name".
    std::string Path() const;

    template <class T>
    T* AddComponent();
    Component* AddComponent(const TypeInfo& type);

    // Finding components, one rule everywhere: a component of type T is one of class T or of a
    // subclass of T, the first such in component order is returned (the transform is the first
    // component of every object). Data that names a type (a path "/A:Type", an override, a
    // scenario step) resolves the name through the TypeRegistry first, where an unknown name is
    // an error, never an empty answer.

    /// The first component of type T or a subclass, in component order.
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (component_detail::Is<T>(*c)) return component_detail::As<T>(c.get());
        return nullptr;
    }
    /// The same for a type known at run time.
    Component* GetComponent(const TypeInfo& type) const;
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (component_detail::Is<T>(*c)) out.push_back(component_detail::As<T>(c.get()));
        return out;
    }
    /// This object's or the nearest ancestor's component of type T.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    /// This object's or the first descendant's (depth first) component of type T.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    /// Components of type T on this object and its descendants, depth first.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    std::size_t componentCount() const { return components_.size(); }
    Component* GetComponentAt(std::size_t i) const { return components_[i].get(); }

    /// The first object in a scene with this name, in creation order: an active one only, unless
    /// `includeInactive`. A text starting with '/' is a path ("/A/B"), found active or not.
    static GameObject* Find(std::string_view nameOrPath, bool includeInactive = false);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

private:
    friend class World;
    friend class Transform;
    GameObject() = default;

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const;

    // A new field needs its line in World::Renew too, which makes spares new again.
    std::vector<std::unique_ptr<Component>> components_;
    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    Residence residence_ = Residence::Staging;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyed_ = false;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* t = transform_; t; t = t->parent()) {
        const GameObject& g = t->gameObject();
        if (!includeInactive && !g.activeInHierarchy() && g.residence() == Residence::Scene) continue;
        if (T* c = g.GetComponent<T>()) return c;
    }
    return nullptr;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_ && residence_ == Residence::Scene) return;
    for (auto& c : components_)
        if (component_detail::Is<T>(*c)) out.push_back(component_detail::As<T>(c.get()));
    for (int i = 0; i < transform_->childCount(); ++i)
        transform_->GetChild(i)->gameObject().CollectInChildren(out, includeInactive);
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (includeInactive || activeInHierarchy_ || residence_ != Residence::Scene)
        if (T* c = GetComponent<T>()) return c;
    for (int i = 0; i < transform_->childCount(); ++i)
        if (T* c = transform_->GetChild(i)->gameObject().GetComponentInChildren<T>(includeInactive))
            return c;
    return nullptr;
}

}  // namespace arena
