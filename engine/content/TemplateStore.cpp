/*
 * Builds templates on demand and caches them by name. Get reads the file, builds the tree,
 * resolves and checks it, and stores it only when no problem was found. The reader is given this
 * store, so building one template can lead back into Get for another; loading_ holds the names
 * under way.
 */
#include "engine/content/TemplateStore.h"

#include "engine/content/AssetPaths.h"
#include "engine/content/ContentError.h"
#include "engine/content/ObjectReader.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace arena {

TemplateStore& TemplateStore::Current() {
    World& w = World::Current();
    if (auto* s = w.FindSystem<TemplateStore>()) return *s;
    return w.AddSystem<TemplateStore>();
}

// An entry whose object has been destroyed counts as not loaded, and Get builds it again.
bool TemplateStore::IsLoaded(const std::string& name) const {
    auto it = loaded_.find(name);
    return it != loaded_.end() && it->second;
}

GameObject& TemplateStore::Get(const std::string& name) {
    if (auto it = loaded_.find(name); it != loaded_.end() && it->second) return *it->second;
    std::string file = AssetPaths::Prefab(name).string();
    // If A includes B and B includes A, loading_ holds A and B when A is asked for again.
    if (std::find(loading_.begin(), loading_.end(), name) != loading_.end())
        throw ContentError(file + ": templates include each other in a cycle through \"" + name + "\"");
    nlohmann::json doc = ReadJsonFile(file);
    loading_.push_back(name);
    World& world = World::Current();
    ObjectReader reader(world, *this, file);
    GameObject* root = nullptr;
    try {
        root = reader.Build(doc, nullptr, nullptr);
    } catch (...) {
        // Without this, a later attempt at the same template would be reported as a cycle.
        loading_.pop_back();
        throw;
    }
    loading_.pop_back();
    if (root) {
        reader.ResolveReferences({});  // templates refer inside themselves with "./"
        reader.CheckComponents({root});
    }
    if (!reader.problems().empty() || !root) {
        if (root) world.DestroyImmediate(root);
        throw ContentError(reader.problems().empty() ? std::vector<std::string>{file + ": empty template"}
                                                     : reader.problems());
    }
    root->name = name;  // copies are called "<template name>(Clone)"
    world.MakeTemplate(*root);
    loaded_[name] = root;
    return *root;
}

}  // namespace arena
