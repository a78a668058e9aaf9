#pragma once
// Scene files: assets/scenes/<Name>.json, { "name": ..., "objects": [ ... ] } in the object
// format of ObjectReader. A scene is built staged and checked whole before anything of it runs.

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace arena {

class GameObject;
class World;

class SceneLoader {
public:
    /// Every template the document names ("prefab" keys and "prefab:" references).
    static std::vector<std::string> TemplatesNamed(const nlohmann::json& doc);
    /// Builds the scene's top-level objects, staged. Throws ContentError with every problem
    /// (file, object path, field); nothing of the scene is left behind then.
    static std::vector<GameObject*> Build(World& world, const nlohmann::json& doc, const std::string& file);
    /// Puts built objects into the active scene, replacing what it held, and wakes them.
    static void Activate(World& world, const std::string& sceneName, const std::vector<GameObject*>& roots);
    /// Reads, builds and activates a scene by name at once.
    static void LoadNow(World& world, const std::string& sceneName);
};

}  // namespace arena
