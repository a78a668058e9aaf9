#pragma once
// Builds staged object trees from the object format shared by scenes and templates:
//
//   { "name": "Tower1", "tag": "Tower", "layer": "Enemy", "active": true,
//     "position": [5, 0, 5], "rotation": [0, 90, 0], "scale": [1, 1, 1],
//     "components": [ { "type": "CharacterHealth", "enabled": true, "fields": { ... } } ],
//     "children": [ ... ] }
//   { "prefab": "Tower", "name": "Tower1", "position": [5, 0, 5],
//     "overrides": { "CharacterHealth": { "initialHealth": 20 }, "Gun/Muzzle:Light": { ... } },
//     "children": [ ... ] }
//
// Nothing runs while a tree is built: objects are staged and references are resolved once the
// whole file is read. Every problem is collected with file, object path and field, so that one
// load reports them all.

#include "engine/core/Reflection.h"

#include <string>
#include <vector>

namespace arena {

class GameObject;
class Transform;
class World;
class TemplateStore;

class ObjectReader final : public ReadContext {
public:
    ObjectReader(World& world, TemplateStore& templates, std::string file);

    /// Builds `desc` (and its children) under `parent`. `base` is the object "./" paths start
    /// from; null makes the new object its own base (a top-level scene object).
    GameObject* Build(const Json& desc, Transform* parent, GameObject* base);
    /// Resolves every reference read so far; absolute paths look among `roots`.
    void ResolveReferences(const std::vector<Transform*>& roots);
    /// Asks every component of the trees to check its settings (Component::CheckLoadedData);
    /// call it once references are resolved.
    void CheckComponents(const std::vector<GameObject*>& roots);

    const std::vector<std::string>& problems() const { return problems_; }
    void AddProblem(const std::string& where, const std::string& what);

    // ReadContext
    void Reference(const std::string& text, const RefExpect& expect,
                   std::function<void(Object*)> assign) override;
    int LayerIndex(const std::string& name) const override;

private:
    struct Pending {
        std::string text;
        const RefExpect* expect;
        std::function<void(Object*)> assign;
        GameObject* base;
        std::string where;
    };
    GameObject* BuildInstance(const Json& desc, Transform* parent);
    GameObject* BuildPlain(const Json& desc, Transform* parent);
    void ReadObjectKeys(const Json& desc, GameObject& g, bool instance);
    void ReadPose(const Json& desc, GameObject& g);
    void ReadComponent(const Json& desc, GameObject& g, std::size_t index);
    void ReadFields(const Json& fields, Component& c, const std::string& where);
    void ReadOverrides(const Json& overrides, GameObject& instance);
    void Resolve(const Pending& p, const std::vector<Transform*>& roots);
    std::string Where(const GameObject& g) const;

    World& world_;
    TemplateStore& templates_;
    std::string file_;
    std::vector<std::string> problems_;
    std::vector<Pending> pending_;
    GameObject* base_ = nullptr;   // "./" paths of the fields being read start here
    std::string where_;            // object path and field being read, for messages
};

}  // namespace arena
