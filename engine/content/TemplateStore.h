#pragma once
// The templates (prefabs) of a world: loaded from assets/prefabs/<Name>.json on first use and
// kept, inactive and outside any scene, for the life of the world.

#include "engine/core/Ref.h"
#include "engine/core/World.h"

#include <map>
#include <string>
#include <vector>

namespace arena {

class TemplateStore final : public WorldSystem {
public:
    /// The template of that name; throws ContentError (naming file, object and field) when
    /// its file is missing or wrong, or when templates include each other in a cycle.
    GameObject& Get(const std::string& name);
    /// Whether the template is already loaded.
    bool IsLoaded(const std::string& name) const;

    /// The store of the current world.
    static TemplateStore& Current();

private:
    std::map<std::string, Ref<GameObject>> loaded_;
    std::vector<std::string> loading_;
};

}  // namespace arena
