/*
 * Finds the data folder, builds file paths from checked names, and reads JSON with its failures
 * turned into ContentError. The root is looked up anew for each path, so SetRoot affects later
 * paths only.
 */
#include "engine/content/AssetPaths.h"

#include "engine/content/ContentError.h"
#include "engine/core/Utf8.h"
#include "engine/storage/JsonFile.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <optional>

namespace arena {
namespace {
std::filesystem::path& Override() {
    static std::filesystem::path root;
    return root;
}
}  // namespace

// A root given to SetRoot wins over the environment variable, which wins over the built-in
// default. An empty override or variable counts as unset.
std::filesystem::path AssetPaths::Root() {
    if (!Override().empty()) return Override();
    if (const char* env = std::getenv("ARENA_ASSET_DIR"); env && *env) return env;
    return ARENA_DEFAULT_ASSET_DIR;
}

bool AssetPaths::IsName(const std::string& name) {
    if (name.empty() || name.size() > 200 || name[0] == '.' || !Utf8::IsValid(name)) return false;
    // Bytes are compared unsigned: where char is signed, UTF-8 bytes from 0x80 up would be
    // negative and fail the check for control characters.
    for (unsigned char c : name)
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7f) return false;
    return true;
}

std::filesystem::path AssetPaths::In(const char* folder, const std::string& name, const char* kind) {
    if (!IsName(name))
        throw ContentError("\"" + name + "\" is not a " + kind +
                           " name: a name holds no '/', '\\' or control character and does not "
                           "start with '.'");
    return Root() / folder / (name + ".json");
}

void AssetPaths::SetRoot(const std::filesystem::path& root) { Override() = root; }

nlohmann::json ReadJsonFile(const std::filesystem::path& file) {
    std::optional<nlohmann::json> doc;
    try {
        doc = JsonFile::Read(file, kMaxDataFileBytes);
    } catch (const FileError& e) {
        throw ContentError(e.what());
    } catch (const JsonError& e) {
        throw ContentError(file.string() + ": not valid JSON: " + e.what());
    }
    if (!doc) throw ContentError(file.string() + ": cannot be opened: there is no such file");
    return std::move(*doc);
}

}  // namespace arena
