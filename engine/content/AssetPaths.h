#pragma once
// Where the game's data lives: assets/ beside the sources by default, or the folder named by
// the ARENA_ASSET_DIR environment variable or the app's --assets option.

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <string>

namespace arena {

class AssetPaths {
public:
    static std::filesystem::path Root();
    static void SetRoot(const std::filesystem::path& root);
    static std::filesystem::path Scene(const std::string& name) { return Root() / "scenes" / (name + ".json"); }
    static std::filesystem::path Prefab(const std::string& name) { return Root() / "prefabs" / (name + ".json"); }
    static std::filesystem::path Data(const std::string& name) { return Root() / "data" / (name + ".json"); }
    static std::filesystem::path Project() { return Root() / "project.json"; }
};

/// Reads and parses a JSON file; a missing file or bad JSON is a ContentError naming the file.
nlohmann::json ReadJsonFile(const std::filesystem::path& file);

}  // namespace arena
