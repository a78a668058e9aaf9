/*
 * Works out the data folder afresh on each request and counts changes of the override. The first
 * source that is set wins, and the folder is then created; caches compare the counter with the
 * value they stored. A change of environment variables alone does not move the counter.
 */
#include "engine/storage/DataDirectory.h"

#include "engine/core/Log.h"

#include <cstdlib>
#include <system_error>

namespace arena {
namespace {

std::filesystem::path& Override() {
    static std::filesystem::path folder;
    return folder;
}

std::uint64_t& Changes() {
    static std::uint64_t changes = 0;
    return changes;
}

// A variable set to an empty string counts as unset and falls through to the next source.
std::filesystem::path Resolve() {
    if (!Override().empty()) return Override();
    if (const char* env = std::getenv("ARENA_DATA_DIR"); env && *env) return env;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "arena";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "arena";
    return std::filesystem::current_path() / "arena-data";
}

}  // namespace

std::filesystem::path DataDirectory::Path() {
    std::filesystem::path folder = Resolve();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // The path is returned even so; callers meet the failure when they use the folder.
    if (ec) Log::Error("data folder {} cannot be created: {}", folder.string(), ec.message());
    return folder;
}

void DataDirectory::SetOverride(const std::filesystem::path& folder) {
    Override() = folder;
    ++Changes();
}
void DataDirectory::ClearOverride() {
    Override().clear();
    ++Changes();
}
std::uint64_t DataDirectory::Generation() {
    return Changes();
}

}  // namespace arena
