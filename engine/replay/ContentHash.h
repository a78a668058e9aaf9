#pragma once
// ContentHash: the game's data as a run reads it, as numbers: one per part of the asset folder
// (project.json, scenes, prefabs, data), each over the relative paths and bytes of its files in
// path order. Shaders are left out: they change the look, never what a frame does. A replay
// keeps the numbers of the data it was recorded with and is refused when a part differs.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace arena {

struct ContentHash {
    /// By part name ("project.json", "scenes", "prefabs", "data", ...).
    std::map<std::string, std::uint64_t> parts;

    /// The asset folder in use (AssetPaths::Root()), worked out once per folder.
    static const ContentHash& OfAssets();
    static ContentHash Of(const std::filesystem::path& root);

    /// The parts that differ, are missing on one side or new, in name order.
    std::vector<std::string> Differences(const ContentHash& other) const;

    nlohmann::json ToJson() const;
    /// Throws std::runtime_error when `j` is not this form.
    static ContentHash FromJson(const nlohmann::json& j);
    bool operator==(const ContentHash&) const = default;
};

}  // namespace arena
