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
    /// The file of a scene, template or data set by name. Names are names, never paths: one
    /// that could leave its folder or name another kind of file ("../scenes/Sandbox", "/tmp/x",
    /// ".hidden", "a/b") is a ContentError, whoever gave it (a data file, the command line).
    static std::filesystem::path Scene(const std::string& name) { return In("scenes", name, "scene"); }
    static std::filesystem::path Prefab(const std::string& name) { return In("prefabs", name, "template"); }
    static std::filesystem::path Data(const std::string& name) { return In("data", name, "data set"); }
    /// A data file of a kind: assets/data/<kind>/<name>.json (the catalogues).
    static std::filesystem::path Data(const std::string& kind, const std::string& name) {
        return In(("data/" + kind).c_str(), name, "data file");
    }
    /// Whether `name` may name an asset: 1 to 200 bytes of UTF-8 without '/', '\\', control
    /// characters or a leading '.'.
    static bool IsName(const std::string& name);
    static std::filesystem::path Project() { return Root() / "project.json"; }

private:
    static std::filesystem::path In(const char* folder, const std::string& name, const char* kind);
};

/// Data files larger than this are refused (the largest shipped scene is about 60 KB).
inline constexpr std::size_t kMaxDataFileBytes = 16 * 1024 * 1024;

/// Reads and parses a JSON data file strictly (JsonFile); a missing file, one that is not a
/// regular file, or bad JSON is a ContentError naming the file.
nlohmann::json ReadJsonFile(const std::filesystem::path& file);

}  // namespace arena
