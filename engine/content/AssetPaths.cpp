#include "engine/content/AssetPaths.h"

#include "engine/content/ContentError.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace arena {
namespace {
std::filesystem::path& Override() {
    static std::filesystem::path root;
    return root;
}
}  // namespace

std::filesystem::path AssetPaths::Root() {
    if (!Override().empty()) return Override();
    if (const char* env = std::getenv("ARENA_ASSET_DIR"); env && *env) return env;
    return ARENA_DEFAULT_ASSET_DIR;
}

void AssetPaths::SetRoot(const std::filesystem::path& root) { Override() = root; }

nlohmann::json ReadJsonFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ContentError(file.string() + ": cannot be opened");
    std::stringstream text;
    text << in.rdbuf();
    try {
        return nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::parse_error& e) {
        throw ContentError(file.string() + ": not valid JSON: " + e.what());
    }
}

}  // namespace arena
